#include "RechnungsLayoutBoxes.h"

#include <algorithm>

#include "RechnungsLayoutFields.h"

namespace rechnungs_layout_boxes {

namespace {

namespace fields = rechnungs_layout_fields;

constexpr int kFirstAddressId = 1203;
constexpr int kAddressIds = 3;
constexpr int kTerminDatumId = 1215;
constexpr int kKaufDatumId = 1217;
constexpr int kEinheitenId = 1221;
constexpr int kArtikelId = 1223;
constexpr int kMwstSatzId = 1226;
constexpr int kGesamtbetragId = 1228;
constexpr int kFirstSumId = 1230;
constexpr int kSumIds = 2;
constexpr int kTextIds = 3;

// Whether the focused control is one of count ids from first.
bool FocusIn(int focusId, int first, int count) { return focusId >= first && focusId < first + count; }

// The position rows: units, article, VAT rate and total of each row, one
// line spacing apart; the cross-hair on the first row only.
void AddRows(std::vector<Box>& boxes, const CRechnungsLayout& l, int focusId, const Metrics& metrics) {
  const bool rows =
      FocusIn(focusId, fields::kOffsetX, 2) || focusId == fields::kLines || focusId == fields::kSpacing;
  const struct {
    CRechnungsLayout::Point at;
    int width;
    bool rightAligned;
    int firstId;
    int ids;
  } columns[] = {
      {l.Einheiten, metrics.units, true, kEinheitenId, 2},
      {{l.Artikel.x, l.Artikel.y}, l.Artikel.width, false, kArtikelId, 3},
      {l.MwstSatz, metrics.vatRate, true, kMwstSatzId, 2},
      {l.Gesamtbetrag, metrics.total, true, kGesamtbetragId, 2},
  };
  const int lines = std::clamp(l.Zeilen, 0, CRechnungsLayout::kMaxLines);
  for (int row = 0; row < lines; ++row) {
    for (const auto& column : columns) {
      const bool focused = FocusIn(focusId, column.firstId, column.ids);
      boxes.push_back(Box{column.at.x, column.at.y + row * l.ZeilenAbstand, column.width,
                          column.rightAligned, rows || focused, focused && row == 0});
    }
  }
}

}  // namespace

std::vector<Box> FieldBoxes(const CRechnungsLayout& l, int focusId, const Metrics& metrics) {
  const bool offset = FocusIn(focusId, fields::kOffsetX, 2);
  std::vector<Box> boxes;
  boxes.push_back(Box{0, 0, 0, false, false, offset});
  const CRechnungsLayout::Box* address[] = {&l.KundenName, &l.Strasse, &l.Telefon, &l.Wohnort};
  for (int i = 0; i < 4; ++i) {
    const int first = kFirstAddressId + i * kAddressIds;
    boxes.push_back(Box{address[i]->x, address[i]->y, address[i]->width, false, offset,
                        FocusIn(focusId, first, kAddressIds)});
  }
  boxes.push_back(Box{l.TerminDatum.x, l.TerminDatum.y, metrics.date, false, offset,
                      FocusIn(focusId, kTerminDatumId, 2)});
  boxes.push_back(Box{l.KaufDatum.x, l.KaufDatum.y, metrics.date, false, offset,
                      FocusIn(focusId, kKaufDatumId, 2)});
  AddRows(boxes, l, focusId, metrics);
  const CRechnungsLayout::Point* sums[] = {&l.MwstBetrag, &l.Nettosumme, &l.Bruttosumme};
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(Box{sums[i]->x, sums[i]->y, metrics.sum, true, offset,
                        FocusIn(focusId, kFirstSumId + i * kSumIds, kSumIds)});
  }
  for (int i = 0; i < CRechnungsLayout::kTextCount; ++i) {
    const CRechnungsLayout::Text& text = l.Texte[static_cast<std::size_t>(i)];
    boxes.push_back(Box{text.pos.x, text.pos.y, metrics.texts[static_cast<std::size_t>(i)], false,
                        offset, FocusIn(focusId, fields::kFirstText + i * kTextIds, kTextIds)});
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
