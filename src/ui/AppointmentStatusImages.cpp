#include "AppointmentStatusImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

constexpr qreal kSize = kAppointmentStatusImageSize;

// A filled disc over the whole picture with a darker rim.
void DrawDisc(QPainter& painter, const QColor& fill) {
  painter.setPen(QPen(fill.darker(150), 1.0));
  painter.setBrush(fill);
  painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1.0, kSize - 1.0));
}

QPen Stroke(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Done: a white tick on green.
void DrawDone(QPainter& painter) {
  DrawDisc(painter, QColor(40, 150, 40));
  painter.setPen(Stroke(Qt::white, 1.6));
  QPainterPath tick;
  tick.moveTo(3.0, 6.2);
  tick.lineTo(5.2, 8.4);
  tick.lineTo(9.0, 3.8);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
}

// Fixed: clock hands on blue, the time is set.
void DrawFixed(QPainter& painter) {
  DrawDisc(painter, QColor(30, 90, 200));
  painter.setPen(Stroke(Qt::white, 1.4));
  const QPointF centre(kSize / 2, kSize / 2);
  painter.drawLine(centre, QPointF(kSize / 2, 2.6));
  painter.drawLine(centre, QPointF(8.6, kSize / 2));
}

// Planned: an open amber ring with a dot, the day without a time.
void DrawPlanned(QPainter& painter) {
  painter.setPen(QPen(QColor(215, 140, 0), 2.0));
  painter.setBrush(QColor(255, 236, 170));
  painter.drawEllipse(QRectF(1.0, 1.0, kSize - 2.0, kSize - 2.0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(215, 140, 0));
  painter.drawEllipse(QPointF(kSize / 2, kSize / 2), 1.5, 1.5);
}

// Expired: a white cross on red.
void DrawExpired(QPainter& painter) {
  DrawDisc(painter, QColor(200, 40, 40));
  painter.setPen(Stroke(Qt::white, 1.6));
  painter.drawLine(QPointF(3.8, 3.8), QPointF(8.2, 8.2));
  painter.drawLine(QPointF(3.8, 8.2), QPointF(8.2, 3.8));
}

// Never presented: a small grey dash.
void DrawNone(QPainter& painter) {
  painter.setPen(Stroke(QColor(128, 128, 128), 2.0));
  painter.drawLine(QPointF(3.0, kSize / 2), QPointF(9.0, kSize / 2));
}

}  // namespace

QPixmap AppointmentStatusImage(int index) {
  if (index < 0 || index >= kAppointmentStatusImageCount) return QPixmap();
  QPixmap pixmap(kAppointmentStatusImageSize, kAppointmentStatusImageSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (index) {
    case 0:
      DrawDone(painter);
      break;
    case 1:
      DrawFixed(painter);
      break;
    case 2:
      DrawPlanned(painter);
      break;
    case 3:
      DrawExpired(painter);
      break;
    default:
      DrawNone(painter);
      break;
  }
  return pixmap;
}
