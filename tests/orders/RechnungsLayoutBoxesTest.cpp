#include "orders/RechnungsLayoutBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace boxes = rechnungs_layout_boxes;

namespace {

// Two position rows 6 mm apart, the article 90 mm wide.
CRechnungsLayout TwoRows() {
  CRechnungsLayout layout;
  layout.Offset = {1000, 500};
  layout.KundenName = {2000, 3000, 6000};
  layout.Zeilen = 2;
  layout.ZeilenAbstand = 600;
  layout.Einheiten = {2500, 9000};
  layout.Artikel = {3000, 9000, 9000};
  layout.Texte[1].pos = {2000, 15000};
  return layout;
}

const boxes::Metrics kMetrics{400, 1500, 800, 1000, 1200, 1300, {100, 200, 300}};

// A mark for each box, the groups apart: the offset, the address, the dates,
// each row, the sums, the texts; "x" the cross-hair, "h" highlighted.
std::string Marks(const std::vector<boxes::Box>& shown) {
  const std::vector<std::size_t> groupEnds = {1, 5, 7, 11, 15, 18};
  std::string marks;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (std::find(groupEnds.begin(), groupEnds.end(), i) != groupEnds.end()) marks += ' ';
    marks += shown[i].crossHair ? 'x' : shown[i].highlighted ? 'h' : '.';
  }
  return marks;
}

}  // namespace

// The focused field gets the cross-hair (its first row only); the
// offset marks every box, the lines and the spacing every row, and the
// article column stays marked in the rows below.
TEST(RechnungsLayoutBoxes, TheFocusedFieldIsMarked) {
  struct Case {
    LayoutField focus;
    const char* marks;
  };
  const Case cases[] = {
      {LayoutField::kNone, ". .... .. .... .... ... ..."},
      {LayoutField::kOffsetX, "x hhhh hh hhhh hhhh hhh hhh"},
      {LayoutField::kOffsetY, "x hhhh hh hhhh hhhh hhh hhh"},
      {LayoutField::kCustomerNameWidth, ". x... .. .... .... ... ..."},
      {LayoutField::kAppointmentDateY, ". .... x. .... .... ... ..."},
      {LayoutField::kLines, ". .... .. hhhh hhhh ... ..."},
      {LayoutField::kSpacing, ". .... .. hhhh hhhh ... ..."},
      {LayoutField::kArticleY, ". .... .. .x.. .h.. ... ..."},
      {LayoutField::kNetSumY, ". .... .. .... .... .x. ..."},
      {LayoutField::kText2, ". .... .. .... .... ... .x."},
      {LayoutField::kName, ". .... .. .... .... ... ..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Marks(boxes::FieldBoxes(TwoRows(), c.focus, kMetrics)), c.marks)
        << rechnungs_layout_fields::IndexOf(c.focus);
  }
}

TEST(RechnungsLayoutBoxes, BoxesTakeTheirPlacesAndWidths) {
  const std::vector<boxes::Box> shown = boxes::FieldBoxes(TwoRows(), LayoutField::kNone, kMetrics);
  ASSERT_EQ(shown.size(), 21u);
  struct Case {
    std::size_t index;
    int x;
    int y;
    int width;
    bool rightAligned;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false},          {1, 2000, 3000, 6000, false},  {5, 0, 0, 1500, false},
      {7, 2500, 9000, 800, true},   {12, 3000, 9600, 9000, false}, {13, 0, 600, 1000, true},
      {15, 0, 0, 1300, true},       {19, 2000, 15000, 200, false},
  };
  for (const Case& c : cases) {
    const boxes::Box& box = shown[c.index];
    EXPECT_EQ(box.x, c.x) << c.index;
    EXPECT_EQ(box.y, c.y) << c.index;
    EXPECT_EQ(box.width, c.width) << c.index;
    EXPECT_EQ(box.rightAligned, c.rightAligned) << c.index;
  }
}

// Lines below 0 draw no rows, more than a layout holds draw as many as it may.
TEST(RechnungsLayoutBoxes, TheRowsFollowTheLinesWithinTheirLimits) {
  for (const auto& [lines, count] : {std::pair{0, 13}, std::pair{-3, 13}, std::pair{99, 13 + 4 * 99},
                                    std::pair{150, 13 + 4 * 99}}) {
    CRechnungsLayout layout = TwoRows();
    layout.Zeilen = lines;
    EXPECT_EQ(boxes::FieldBoxes(layout, LayoutField::kNone, kMetrics).size(), static_cast<std::size_t>(count))
        << lines;
  }
}

// At 1 mm a pixel with the offset of 10 mm, 5 mm: a box lies at its field
// from the offset, a right-aligned one ends there; the cross-hair runs
// through the field's corner; highlighted and cross-haired boxes are red.
// Parts of a pixel are dropped.
TEST(RechnungsLayoutBoxes, BoxesLieInThePreviewsPixels) {
  const CRechnungsLayout::Point offset{1000, 500};
  const struct {
    const char* what;
    boxes::Box box;
    int scale;
    boxes::PixelBox pixels;
  } cases[] = {
      {"left-aligned", {2000, 3000, 6000, false, false, false}, 100, {30, 35, 60, 4, 30, 35, false, false}},
      {"right-aligned", {2500, 9000, 800, true, false, false}, 100, {27, 95, 8, 4, 35, 95, false, false}},
      {"highlighted", {2500, 9000, 800, true, true, false}, 100, {27, 95, 8, 4, 35, 95, false, true}},
      {"with the cross-hair", {2000, 3000, 6000, false, false, true}, 100, {30, 35, 60, 4, 30, 35, true, true}},
      {"parts of a pixel", {2099, 3049, 6050, false, false, false}, 100, {30, 35, 60, 4, 30, 35, false, false}},
      {"at 0,5 mm a pixel", {2000, 3000, 6000, false, false, false}, 50, {60, 70, 120, 8, 60, 70, false, false}},
  };
  for (const auto& c : cases) {
    const boxes::PixelBox pixels = boxes::ToPixels(c.box, offset, 400, c.scale);
    const boxes::PixelBox& want = c.pixels;
    EXPECT_EQ(std::vector({pixels.left, pixels.top, pixels.width, pixels.height, pixels.cornerX, pixels.cornerY}),
              std::vector({want.left, want.top, want.width, want.height, want.cornerX, want.cornerY}))
        << c.what;
    EXPECT_EQ(pixels.crossHair, want.crossHair) << c.what;
    EXPECT_EQ(pixels.red, want.red) << c.what;
  }
}

// A pixel stands for its point at the client area's scale; one outside
// counts at the nearest edge; an empty area places nothing.
TEST(RechnungsLayoutBoxes, APixelStandsForItsPointOnTheSheet) {
  using Point = CRechnungsLayout::Point;
  const struct {
    const char* what;
    int x;
    int y;
    int width;
    int height;
    std::optional<Point> point;
  } cases[] = {
      {"inside at 1 mm a pixel", 50, 30, 210, 297, Point{5000, 3000}},
      {"inside at 0,5 mm a pixel", 50, 30, 420, 594, Point{2500, 1500}},
      {"left of and below the area", -40, 500, 210, 297, Point{0, 29600}},
      {"right of and above the area", 400, -1, 210, 297, Point{20900, 0}},
      {"the last pixel", 209, 296, 210, 297, Point{20900, 29600}},
      {"no width", 5, 5, 0, 297, std::nullopt},
      {"no height", 5, 5, 210, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(boxes::PointOnSheet(c.x, c.y, c.width, c.height), c.point) << c.what;
  }
}
