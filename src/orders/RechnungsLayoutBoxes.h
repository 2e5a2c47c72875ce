#pragma once

#include <array>
#include <optional>
#include <vector>

#include "RechnungsLayoutFields.h"
#include "database/orders/CRechnungsLayout.h"

// The boxes the invoice layout preview draws for a layout and the scale of
// its sheet, in hundredths of a millimetre; where they lie in the preview's
// pixels and which point of the sheet a pixel stands for.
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
// and the texts. The boxes of the focused field are red, the first of them
// with a cross-hair; a focused offset marks every box, the lines or the
// spacing every row.
std::vector<Box> FieldBoxes(const CRechnungsLayout& layout, LayoutField focus, const Metrics& metrics);

// A box in the preview's pixels: its rectangle (a right-aligned box ends at
// its field's x), the corner its cross-hair runs through, and whether it is
// red (highlighted or with the cross-hair) rather than blue.
struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int cornerX = 0;
  int cornerY = 0;
  bool crossHair = false;
  bool red = false;
};

// The box, at its place from the layout's offset, with the box height, at
// the scale (hundredths of a millimetre a pixel, not 0).
PixelBox ToPixels(const Box& box, CRechnungsLayout::Point offset, int height, int scale);

// The point of the sheet a pixel of a client area stands for; a pixel
// outside it (a drag keeps reporting) counts at the nearest edge. Nothing
// for an empty area, where nothing is drawn.
std::optional<CRechnungsLayout::Point> PointOnSheet(int x, int y, int width, int height);

// The scale for a client area: the sheet fills it at a multiple of 10, at
// least 10; 0 for an empty area, where nothing is drawn.
int ComputeScale(int width, int height);

}  // namespace rechnungs_layout_boxes
