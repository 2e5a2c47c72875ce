#include "EmptyListPicture.h"

#include <QFont>
#include <QPainter>

#include "desktop/QtText.h"
#include "text/CStr.h"

namespace {

constexpr int kFrame = 6;
constexpr int kFaceArea = 150;
const QColor kTeal(0, 150, 150);
const QColor kNoticeBlue(0, 0, 110);
const QColor kFaceBackground(220, 255, 255);
const QColor kSkin(250, 205, 160);

void DrawFrame(QPainter& painter) {
  painter.fillRect(0, 0, EmptyListPicture::kWidth, EmptyListPicture::kHeight, kTeal);
  painter.fillRect(kFrame, kFrame, kFaceArea, EmptyListPicture::kHeight - 2 * kFrame,
                   kFaceBackground);
}

// Raised brows, round eyes and an open mouth.
void DrawFace(QPainter& painter) {
  const QPoint centre(kFrame + kFaceArea / 2, EmptyListPicture::kHeight / 2);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 70, 30), 2));
  painter.setBrush(kSkin);
  painter.drawEllipse(centre, 52, 64);
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre + QPoint(-20, -14), 11, 13);
  painter.drawEllipse(centre + QPoint(20, -14), 11, 13);
  painter.setBrush(QColor(40, 40, 40));
  painter.drawEllipse(centre + QPoint(-20, -13), 4, 4);
  painter.drawEllipse(centre + QPoint(20, -13), 4, 4);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRect(centre + QPoint(-34, -46), QSize(26, 14)), 20 * 16, 140 * 16);
  painter.drawArc(QRect(centre + QPoint(8, -46), QSize(26, 14)), 20 * 16, 140 * 16);
  painter.setBrush(QColor(110, 30, 30));
  painter.drawEllipse(centre + QPoint(0, 30), 10, 14);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void DrawNotice(QPainter& painter) {
  const int left = 2 * kFrame + kFaceArea;
  const QRect area(left, kFrame, EmptyListPicture::kWidth - left - kFrame,
                   EmptyListPicture::kHeight - 2 * kFrame);
  painter.fillRect(area, kNoticeBlue);
  QFont font("Arial");
  font.setPixelSize(19);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const QString notice = ToQString(CStr("Für diese Liste\nsind keine Daten\nzur Anzeige\nvorhanden!"));
  painter.drawText(area, Qt::AlignCenter, notice);
}

QImage Draw() {
  QImage image(EmptyListPicture::kWidth, EmptyListPicture::kHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  DrawFrame(painter);
  DrawFace(painter);
  DrawNotice(painter);
  painter.end();
  return image;
}

}  // namespace

const QImage& EmptyListPicture::Get() {
  static const QImage picture = Draw();
  return picture;
}
