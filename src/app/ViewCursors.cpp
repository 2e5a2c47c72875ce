#include "ViewCursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

constexpr int kSize = 32;

void DrawArrow(QPainter& painter) {
  const QPolygon arrow({QPoint(1, 1), QPoint(1, 17), QPoint(5, 13), QPoint(8, 20),
                        QPoint(10, 19), QPoint(7, 12), QPoint(12, 12)});
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawPolygon(arrow);
}

// A vertical double arrow right of and below the arrow.
void DrawDoubleArrow(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(20, 12, 20, 28);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygon({QPoint(16, 15), QPoint(20, 10), QPoint(24, 15)}));
  painter.drawPolygon(QPolygon({QPoint(16, 25), QPoint(20, 30), QPoint(24, 25)}));
}

void DrawDashedRectangle(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(14, 18, 14, 10);
}

template <typename Extra>
QCursor ArrowWith(Extra extra) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawArrow(painter);
  extra(painter);
  painter.end();
  return QCursor(pixmap, 1, 1);
}

}  // namespace

const QCursor& ViewCursors::Get(Kind kind) {
  static const QCursor arrow(Qt::ArrowCursor);
  static const QCursor moveRows = ArrowWith(DrawDoubleArrow);
  static const QCursor extend = ArrowWith(DrawDashedRectangle);
  static const QCursor border(Qt::SplitHCursor);
  switch (kind) {
    case Kind::kMoveRows: return moveRows;
    case Kind::kExtend: return extend;
    case Kind::kColumnBorder: return border;
    case Kind::kArrow:
    default: return arrow;
  }
}
