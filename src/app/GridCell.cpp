#include "GridCell.h"

#include <QPainter>

#include "lists/CColumnLayout.h"
#include "desktop/QtText.h"
#include "text/CStr.h"

namespace {

constexpr int kTextLeftMargin = 4;
constexpr int kTextRightMargin = 3;
constexpr int kShortenMargin = 6;

QColor OddVariant(QColor colour) { return QColor(colour.red() + 50, colour.green(), colour.blue()); }

void DrawRaisedFace(QPainter& painter, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  painter.fillRect(x, y, width, height, GridColors::kFace);
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  painter.setPen(GridColors::kEdgeLight);
  painter.drawLine(x, y, right - 1, y);
  painter.drawLine(x, y, x, bottom - 1);
  painter.setPen(GridColors::kEdgeDark);
  painter.drawLine(x, bottom, right, bottom);
  painter.drawLine(right, y, right, bottom);
}

CStr Shortened(const CStr& line, const TextMeasurer& measurer, int width, bool shorten) {
  if (!shorten) return line;
  CStr out;
  line.Ellipsize(measurer, width, kShortenMargin, out);
  return out;
}

}  // namespace

QColor GridColors::RowBackground(int row, int current, int rangeEnd) {
  if (row == current) return kCurrentRow;
  const QColor even = (row > current && row <= rangeEnd) ? kMarkedRow : kUnmarkedRow;
  return row % 2 == 0 ? even : OddVariant(even);
}

int AnchorX(int left, int width, int alignment) {
  switch (alignment) {
    case CColumnLayout::kAlignLeft: return left + kTextLeftMargin;
    case CColumnLayout::kAlignRight: return left + width - kTextRightMargin;
    case CColumnLayout::kAlignCentre: return left + width / 2;
    default: return left;
  }
}

void DrawAnchoredText(QPainter& painter, int x, int top, int alignment, const CStr& text) {
  if (text.IsEmpty()) return;
  const QString shown = ToQString(text);
  const QFontMetrics metrics = painter.fontMetrics();
  int left = x;
  if (alignment == CColumnLayout::kAlignRight) left = x - metrics.horizontalAdvance(shown);
  if (alignment == CColumnLayout::kAlignCentre) left = x - metrics.horizontalAdvance(shown) / 2;
  painter.drawText(QPoint(left, top + metrics.ascent()), shown);
}

void DrawCell(QPainter& painter, const TextMeasurer& measurer, int x, int y, int width,
              int height, int alignment, const CStr& text, int lineHeight, bool shorten) {
  DrawRaisedFace(painter, x, y, width, height);
  if (text.IsEmpty()) return;
  painter.setPen(GridColors::kText);
  const int textX = AnchorX(x, width, alignment);
  const int feed = text.Find('\n');
  const int singleTop = y + (height - lineHeight) / 2;
  if (feed < 0) {
    DrawAnchoredText(painter, textX, singleTop, alignment, Shortened(text, measurer, width, shorten));
    return;
  }
  const CStr first = text.Left(feed);
  const CStr second = text.Mid(feed + 1);
  if (first.IsEmpty()) {
    DrawAnchoredText(painter, textX, singleTop, alignment, Shortened(second, measurer, width, shorten));
    return;
  }
  const int top = y + (height - 2 * lineHeight) / 2;
  DrawAnchoredText(painter, textX, top + 1, alignment, Shortened(first, measurer, width, shorten));
  DrawAnchoredText(painter, textX, top + lineHeight - 1, alignment,
                   Shortened(second, measurer, width, shorten));
}
