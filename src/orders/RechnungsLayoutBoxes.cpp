#include "RechnungsLayoutBoxes.h"

#include <algorithm>

#include "RechnungsLayoutFields.h"

namespace rechnungs_layout_boxes {

namespace {

namespace fields = rechnungs_layout_fields;

constexpr int kAddressFields = 3;
constexpr int kSumFields = 2;
constexpr int kTextFields = 3;

// Whether the focused field is one of count fields from first.
bool FocusIn(LayoutField focus, LayoutField first, int count) {
  const int index = fields::IndexOf(focus);
  return index >= fields::IndexOf(first) && index < fields::IndexOf(first) + count;
}

// The position rows: units, article, VAT rate and total of each row, one
// line spacing apart; the cross-hair on the first row only.
void AddRows(std::vector<Box>& boxes, const CRechnungsLayout& l, LayoutField focus, const Metrics& metrics) {
  const bool rows = FocusIn(focus, LayoutField::kOffsetX, 2) || focus == LayoutField::kLines ||
                    focus == LayoutField::kSpacing;
  const struct {
    CRechnungsLayout::Point at;
    int width;
    bool rightAligned;
    LayoutField first;
    int count;
  } columns[] = {
      {l.Einheiten, metrics.units, true, LayoutField::kUnitsX, 2},
      {{l.Artikel.x, l.Artikel.y}, l.Artikel.width, false, LayoutField::kArticleX, 3},
      {l.MwstSatz, metrics.vatRate, true, LayoutField::kVatRateX, 2},
      {l.Gesamtbetrag, metrics.total, true, LayoutField::kTotalX, 2},
  };
  const int lines = std::clamp(l.Zeilen, 0, CRechnungsLayout::kMaxLines);
  for (int row = 0; row < lines; ++row) {
    for (const auto& column : columns) {
      const bool focused = FocusIn(focus, column.first, column.count);
      boxes.push_back(Box{column.at.x, column.at.y + row * l.ZeilenAbstand, column.width,
                          column.rightAligned, rows || focused, focused && row == 0});
    }
  }
}

}  // namespace

std::vector<Box> FieldBoxes(const CRechnungsLayout& l, LayoutField focus, const Metrics& metrics) {
  const bool offset = FocusIn(focus, LayoutField::kOffsetX, 2);
  std::vector<Box> boxes;
  boxes.push_back(Box{0, 0, 0, false, false, offset});
  const CRechnungsLayout::Box* address[] = {&l.KundenName, &l.Strasse, &l.Telefon, &l.Wohnort};
  for (int i = 0; i < 4; ++i) {
    const LayoutField first = fields::FieldAfter(LayoutField::kCustomerNameX, i * kAddressFields);
    boxes.push_back(Box{address[i]->x, address[i]->y, address[i]->width, false, offset,
                        FocusIn(focus, first, kAddressFields)});
  }
  boxes.push_back(Box{l.TerminDatum.x, l.TerminDatum.y, metrics.date, false, offset,
                      FocusIn(focus, LayoutField::kAppointmentDateX, 2)});
  boxes.push_back(Box{l.KaufDatum.x, l.KaufDatum.y, metrics.date, false, offset,
                      FocusIn(focus, LayoutField::kPurchaseDateX, 2)});
  AddRows(boxes, l, focus, metrics);
  const CRechnungsLayout::Point* sums[] = {&l.MwstBetrag, &l.Nettosumme, &l.Bruttosumme};
  for (int i = 0; i < 3; ++i) {
    const LayoutField first = fields::FieldAfter(LayoutField::kVatAmountX, i * kSumFields);
    boxes.push_back(
        Box{sums[i]->x, sums[i]->y, metrics.sum, true, offset, FocusIn(focus, first, kSumFields)});
  }
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    const CRechnungsLayout::Text& text = l.Texte[static_cast<std::size_t>(i)];
    const LayoutField first = fields::FieldAfter(LayoutField::kText1, i * kTextFields);
    boxes.push_back(Box{text.pos.x, text.pos.y, metrics.texts[static_cast<std::size_t>(i)], false,
                        offset, FocusIn(focus, first, kTextFields)});
  }
  return boxes;
}

int ComputeScale(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  const int mean = (kSheetWidth / width + kSheetHeight / height) / 2;
  return std::max(kMinScale, 10 * ((mean + 5) / 10));
}

PixelBox ToPixels(const Box& box, CRechnungsLayout::Point offset, int height, int scale) {
  PixelBox pixels;
  pixels.cornerX = (box.x + offset.x) / scale;
  pixels.cornerY = (box.y + offset.y) / scale;
  pixels.width = box.width / scale;
  pixels.height = height / scale;
  pixels.left = box.rightAligned ? pixels.cornerX - pixels.width : pixels.cornerX;
  pixels.top = pixels.cornerY;
  pixels.crossHair = box.crossHair;
  pixels.red = box.highlighted || box.crossHair;
  return pixels;
}

std::optional<CRechnungsLayout::Point> PointOnSheet(int x, int y, int width, int height) {
  const int scale = ComputeScale(width, height);
  if (scale == 0) return std::nullopt;
  return CRechnungsLayout::Point{std::clamp(x, 0, width - 1) * scale, std::clamp(y, 0, height - 1) * scale};
}

}  // namespace rechnungs_layout_boxes
