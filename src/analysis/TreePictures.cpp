#include "TreePictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

constexpr int kSize = 12;

QPixmap DrawBox(bool crossed) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.fillRect(1, 1, kSize - 2, kSize - 2, Qt::white);
  painter.setPen(QColor(64, 64, 64));
  painter.drawRect(1, 1, kSize - 3, kSize - 3);
  if (crossed) {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(QPointF(3.5, 3.5), QPointF(kSize - 3.5, kSize - 3.5));
    painter.drawLine(QPointF(3.5, kSize - 3.5), QPointF(kSize - 3.5, 3.5));
  }
  return pixmap;
}

QPixmap DrawArrowHead() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0, 100, 0));
  painter.setBrush(QColor(0, 160, 0));
  painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 6), QPoint(3, 11)}));
  return pixmap;
}

}  // namespace

QIcon TreePictureIcon(int picture) {
  switch (picture) {
    case kPictureEmptyBox:
      return QIcon(DrawBox(false));
    case kPictureCrossedBox:
      return QIcon(DrawBox(true));
    case kPictureArrowHead:
      return QIcon(DrawArrowHead());
    default:
      return QIcon();
  }
}
