#pragma once

#include <QColor>

class CStr;
class QPainter;
class TextMeasurer;

// The teal colours of the list grid.
namespace GridColors {
inline const QColor kGridPen{0, 150, 150};
inline const QColor kFace{40, 200, 200};
inline const QColor kEdgeLight{90, 250, 250};
inline const QColor kEdgeDark{0, 150, 150};
inline const QColor kCurrentRow{45, 130, 130};
inline const QColor kCurrentText{255, 255, 255};
inline const QColor kMarkedRow{125, 210, 210};
inline const QColor kUnmarkedRow{170, 255, 255};
inline const QColor kText{0, 0, 0};

// The background of a row: the current row, another marked row or an
// unmarked one; rows with an odd index are 50 redder.
QColor RowBackground(int row, int current, int rangeEnd);
}  // namespace GridColors

// The horizontal anchor of a text in a cell of the given left edge and width
// for an alignment 0 (left), 2 (right) or 6 (centre); the left edge for any
// other value.
int AnchorX(int left, int width, int alignment);

// Draws the text in the painter's font with its top at y, anchored at x by
// the alignment: starting at x (left), ending at x (right), centred on x.
void DrawAnchoredText(QPainter& painter, int x, int top, int alignment, const CStr& text);

// A raised header cell: the face colour with a light top and left edge and a
// dark bottom and right edge, and its text of one or two lines (split at the
// first line feed; a title with an empty first line shows its second line
// centred in the height). With shorten each line is cut to the width with
// "...". The measurer measures in the painter's font.
void DrawCell(QPainter& painter, const TextMeasurer& measurer, int x, int y, int width,
              int height, int alignment, const CStr& text, int lineHeight, bool shorten);
