#pragma once

#include <array>
#include <vector>

#include "database/orders/CRechnungsLayout.h"

// The boxes the invoice layout preview draws for a layout and the scale of
// its sheet, in hundredths of a millimetre.
namespace rechnungs_layout_boxes {

inline constexpr int kSheetWidth = 21000;
inline constexpr int kSheetHeight = 29700;
inline constexpr int kMinScale = 10;

// The box height and the widths of the sample texts and of the layout's own
// texts in the preview's font.
struct Metrics {
  int height = 0;
  int date = 0;
  int units = 0;
  int vatRate = 0;
  int total = 0;
  int sum = 0;
  std::array<int, CRechnungsLayout::kTextCount> texts{};
};

// A field's box at layout position (x, y) from the offset, with its width.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  bool rightAligned = false;
  bool highlighted = false;
  bool crossHair = false;
};

// The boxes of the layout in drawing order: the offset, the address, the
// dates, each position row's units, article, VAT rate and total, the sums
// and the texts. The boxes of the focused control's field are red, the
// first of them with a cross-hair; a focused offset marks every box, the
// lines or the spacing every row.
std::vector<Box> FieldBoxes(const CRechnungsLayout& layout, int focusId, const Metrics& metrics);

// The scale for a client area: the sheet fills it at a multiple of 10, at
// least 10; 0 for an empty area, where nothing is drawn.
int ComputeScale(int width, int height);

}  // namespace rechnungs_layout_boxes
