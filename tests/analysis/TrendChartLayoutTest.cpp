#include "analysis/CTrendChartLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/CPerformanceRow.h"
#include "analysis/CTrendSeries.h"
#include "platform/TestPlatform.h"
#include "records/CDatum.h"

namespace {

// The months from January 2009 with these values; the axis runs to 22 with
// steps of 5 and 1 (the largest value 20 plus two minor steps).
CTrendSeries SeriesOf(const std::vector<double>& values) {
  CTrendSeries series;
  for (std::size_t i = 0; i < values.size(); ++i) {
    CPerformanceRow row;
    row.from = CDatum(2009, 1, 1).AddMonths(static_cast<int>(i));
    series.AddPoint(values[i], row);
  }
  series.ComputeScale();
  return series;
}

// The screen: 700 × 400 pixels, c = 5: columns of (700 − 70) / 60 = 10
// pixels, the plot from (60, 10) to (660, 330), 320 pixels for 22.
class TrendChartLayoutTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  CTrendSeries series = SeriesOf({10, 20, -5});
  CTrendChartLayout layout = CTrendChartLayout::ForScreen(700, 400, 5);

  void SetUp() override {
    ASSERT_EQ(series.GetAxisMaximum(), 22.0);
    layout.Compute(series, 0);
  }
};

}  // namespace

TEST_F(TrendChartLayoutTest, PlacesThePlotAndTheColumns) {
  EXPECT_EQ(layout.GetColumnWidth(), 10);
  EXPECT_EQ(layout.GetFrame(), (PrintRect{60, 10, 660, 330}));
  // Too narrow a window still gives columns one pixel wide.
  EXPECT_EQ(CTrendChartLayout::ForScreen(10, 400, 5).GetColumnWidth(), 1);

  // The page: body 27000 wide, c = 100: columns of (27000 − 2400) / 60.
  const CTrendChartLayout page = CTrendChartLayout::ForPage({1000, 19000, 28000, 2000}, 100);
  EXPECT_EQ(page.GetColumnWidth(), 410);
  EXPECT_EQ(page.GetFrame(), (PrintRect{2800, 18400, 2800 + 60 * 410, 3800}));
}

// Bars and averages are scaled and truncated; a negative value has no bar,
// and on paper values rise to larger y.
TEST_F(TrendChartLayoutTest, ScalesBarsAndAveragesWithinThePlot) {
  struct Case {
    std::size_t column;
    bool exists;
    int barTop;
    int averageY;
  };
  const Case cases[] = {
      {0, true, 330 - 145, 330 - 145},  // 10: 145.45 pixels
      {1, true, 330 - 290, 330 - 218},  // 20: 290.9; average 15: 218.18
      {2, true, 330, 330 - 121},        // -5 on the bottom; average 8.33: 121.2
      {3, false, 330, 330},
      {59, false, 330, 330},
  };
  const auto& columns = layout.GetColumns();
  for (const Case& c : cases) {
    const auto& column = columns[c.column];
    EXPECT_EQ(column.x, 60 + static_cast<int>(c.column) * 10) << c.column;
    EXPECT_EQ(column.exists, c.exists) << c.column;
    EXPECT_EQ(column.barTop, c.barTop) << c.column;
    EXPECT_EQ(column.averageY, c.averageY) << c.column;
  }
  EXPECT_EQ(layout.ValueY(1000.0), 10);
  EXPECT_EQ(layout.AverageLine(),
            (std::vector<PrintPoint>{{65, 330 - 145}, {75, 330 - 218}, {85, 330 - 121}}));

  CTrendChartLayout page = CTrendChartLayout::ForPage({1000, 19000, 28000, 2000}, 100);
  page.Compute(series, 0);
  EXPECT_EQ(page.GetColumns()[0].barTop, 3800 + 6636);  // 14600 × 10 / 22
  EXPECT_EQ(page.GetColumns()[2].barTop, 3800);
  EXPECT_EQ(page.GetTicks().back().y, 18400);
}

// The first visible month moves the months into the columns; ticks run from
// 0 by the minor step to the maximum, every fifth major.
TEST_F(TrendChartLayoutTest, StartsAtTheFirstVisibleMonthAndTicksTheAxis) {
  layout.Compute(series, 1);
  EXPECT_EQ(layout.GetColumns()[0].barTop, 330 - 290);
  EXPECT_FALSE(layout.GetColumns()[2].exists);
  EXPECT_EQ(layout.GetTools().size(), 2u);

  const auto& ticks = layout.GetTicks();
  ASSERT_EQ(ticks.size(), 23u);
  EXPECT_EQ(ticks.front().y, 330);
  EXPECT_TRUE(ticks[5].major);
  EXPECT_FALSE(ticks[6].major);
  EXPECT_EQ(ticks.back().value, 22);
  EXPECT_EQ(ticks.back().y, 10);
}

// A tooltip covers its column from the bar top down to the bottom, left and
// top edges included; a column without a bar has none.
TEST_F(TrendChartLayoutTest, FindsTheTooltipUnderAPoint) {
  const CStr january("Datenpunkt \"Jän. 2009\" - Wert 10,00");
  const CStr february("Datenpunkt \"Feb. 2009\" - Wert 20,00");
  struct Case {
    int x;
    int y;
    CStr text;
  };
  const Case cases[] = {
      {60, 185, january},  {69, 329, january}, {65, 184, CStr()}, {65, 330, CStr()},
      {70, 40, february},  {79, 200, february}, {80, 329, CStr()}, {59, 200, CStr()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(layout.ToolTextAt(c.x, c.y), c.text) << c.x << ", " << c.y;
  }
}
