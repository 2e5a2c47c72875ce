#include "CommandIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "lists/CommandTable.h"

namespace {

constexpr int kOrderCommand = CommandId::kBestellungen;

// Paints on a square canvas of 16 units, whatever the pixmap's size.
using Painter = void (*)(QPainter& painter, int detail);

QIcon DrawIcon(Painter paint, int detail) {
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    paint(painter, detail);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// A sheet of paper with a folded corner and a few text lines.
void PaintSheet(QPainter& painter) {
  QPainterPath sheet;
  sheet.moveTo(2.5, 0.5);
  sheet.lineTo(10.5, 0.5);
  sheet.lineTo(13.5, 3.5);
  sheet.lineTo(13.5, 15.5);
  sheet.lineTo(2.5, 15.5);
  sheet.closeSubpath();
  painter.setPen(QPen(QColor(0x4d, 0x4d, 0x4d), 1.0));
  painter.setBrush(Qt::white);
  painter.drawPath(sheet);
  painter.setPen(QPen(QColor(0x8c, 0x8c, 0x8c), 1.0));
  for (const double y : {4.5, 6.5, 8.5}) painter.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

// An invoice: the sheet with the number of its layout.
void PaintInvoice(QPainter& painter, int layout) {
  PaintSheet(painter);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x1d, 0x63, 0xa8));
  painter.drawText(QRectF(5.0, 8.5, 9.0, 7.0), Qt::AlignCenter, QString::number(layout));
}

// An order: the sheet with an arrow pointing into it.
void PaintOrder(QPainter& painter, int) {
  PaintSheet(painter);
  painter.setPen(QPen(QColor(0x1d, 0x63, 0xa8), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawLine(QPointF(8.0, 9.0), QPointF(8.0, 14.0));
  painter.drawPolyline(QPolygonF({QPointF(5.5, 11.5), QPointF(8.0, 14.0), QPointF(10.5, 11.5)}));
}

// Children: a grown-up and a child side by side.
void PaintChildren(QPainter& painter, int) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3d, 0x7e, 0xc4));
  painter.drawEllipse(QPointF(5.0, 3.5), 2.5, 2.5);
  painter.drawRoundedRect(QRectF(1.5, 7.0, 7.0, 8.5), 2.5, 2.5);
  painter.setBrush(QColor(0xf0, 0x8c, 0x1e));
  painter.drawEllipse(QPointF(12.0, 7.5), 2.0, 2.0);
  painter.drawRoundedRect(QRectF(9.5, 10.5, 5.0, 5.0), 2.0, 2.0);
}

bool IsInvoice(int id) {
  return id >= CommandId::kRechnung1 && id < CommandId::kRechnung1 + CommandId::kRechnungCount;
}

}  // namespace

QIcon CommandIcon(int commandId) {
  const CommandInfo* command = CommandTable::Find(commandId);
  if (command == nullptr) return {};
  if (command->icon[0] != '\0') return QIcon::fromTheme(QString::fromLatin1(command->icon));
  if (IsInvoice(commandId)) return DrawIcon(PaintInvoice, commandId - CommandId::kRechnung1 + 1);
  if (commandId == kOrderCommand) return DrawIcon(PaintOrder, 0);
  if (commandId == CommandId::kKinderOhneNr) return DrawIcon(PaintChildren, 0);
  return {};
}
