#include "planning/CPlanChartLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "planning/CPlanSeries.h"
#include "platform/TestPlatform.h"
#include "records/CDatum.h"
#include "records/CZielPlan.h"

namespace {

// A series of count months from January 2009, plan (i + 1) × 10 and actual
// (i + 1) × 5 a month.
CPlanSeries Rising(int count) {
  CPlanSeries series;
  for (int i = 0; i < count; ++i) {
    const double plan = (i + 1) * 10.0;
    const double ist = (i + 1) * 5.0;
    series.AddPoint(plan, ist, plan * (i + 2) / 2, ist * (i + 2) / 2,
                    CDatum(2009, 1, 1).AddMonths(i));
  }
  series.ComputeScale();
  return series;
}

}  // namespace

// The month in the leftmost column when the charts open, counted from 0.
TEST(PlanChartFirstMonth, FollowsStatusAndToday) {
  struct Case {
    const char* what;
    int status;
    int count;
    int monthsFromStart;
    int first;
  };
  const Case cases[] = {
      {"current, 24 months, in its 20th", CZielPlan::kCurrent, 24, 19, 8},
      {"current in its 12th month", CZielPlan::kCurrent, 24, 11, 0},
      {"current in its 3rd month", CZielPlan::kCurrent, 24, 2, 0},
      {"expired after 8 months", CZielPlan::kExpired, 8, 40, 0},
      {"expired after 30 months", CZielPlan::kExpired, 30, 40, 18},
      {"future", CZielPlan::kFuture, 30, -5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CPlanChartLayout::FirstVisibleMonth(c.status, c.count, c.monthsFromStart), c.first) << c.what;
  }
}

TEST(PlanSeries, KeepsValuesInTheirPlacesAndLabelsTheMonth) {
  TestPlatform platform;
  CPlanSeries series;
  series.AddPoint(1.0, 2.0, 3.0, 4.0, CDatum(2009, 1, 1));
  series.AddPoint(5.0, 6.0, 7.0, 8.0, CDatum(2010, 3, 1));
  ASSERT_EQ(series.GetCount(), 2);
  const CPlanPoint& p = series.GetAt(0);
  EXPECT_EQ(p.PlanWert, 1.0);
  EXPECT_EQ(p.IstWert, 2.0);
  EXPECT_EQ(p.PlanSumme, 3.0);
  EXPECT_EQ(p.IstSumme, 4.0);
  EXPECT_EQ(p.Label, CStr("Jän. 2009"));
  EXPECT_EQ(series.GetAt(1).Label, CStr("Mär. 2010"));
}

TEST(PlanSeries, ScalesEachChartByItsLargestValue) {
  struct Case {
    const char* what;
    std::vector<std::array<double, 4>> points;  // plan, actual, plan sum, actual sum
    double max[2];
    int major[2];
    int minor[2];
  };
  const Case cases[] = {
      {"no points", {}, {5, 5}, {5, 5}, {1, 1}},
      {"all zero", {{0, 0, 0, 0}, {0, 0, 0, 0}}, {5, 5}, {5, 5}, {1, 1}},
      // 87: m = 10, major 10, minor 2, (43 + 2) × 2; 870: major 100, minor 20, (43 + 2) × 20.
      {"actual above plan", {{50, 87, 50, 87}, {10, 0, 60, 870}}, {90, 900}, {10, 100}, {2, 20}},
  };
  for (const Case& c : cases) {
    CPlanSeries series;
    for (const auto& v : c.points) series.AddPoint(v[0], v[1], v[2], v[3], CDatum(2009, 1, 1));
    series.ComputeScale();
    for (int chart = 0; chart < 2; ++chart) {
      EXPECT_EQ(series.GetAxisMaximum(chart), c.max[chart]) << c.what << " chart " << chart;
      EXPECT_EQ(series.GetMajorStep(chart), c.major[chart]) << c.what << " chart " << chart;
      EXPECT_EQ(series.GetMinorStep(chart), c.minor[chart]) << c.what << " chart " << chart;
    }
  }
}

// The screen: W = 1000, H = 500, m = 5: col = (500 - 90) / 12 = 34, charts
// from x 80 and 580, y 10 to 430.
TEST(PlanChartLayout, PlacesTheScreenChartsColumnsAndBars) {
  TestPlatform platform;
  const CPlanSeries series = Rising(14);  // month axis 144 (70 + 2 minor steps of 2), major 10
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(1000, 500, 5, 12);
  layout.Compute(series, 4);
  EXPECT_EQ(layout.GetColumnWidth(), 34);
  EXPECT_EQ(layout.GetQuarter(), 8);
  const CPlanChartLayout::Chart& months = layout.GetChart(0);
  EXPECT_EQ(months.frame, (PrintRect{80, 10, 80 + 12 * 34, 430}));
  EXPECT_EQ(layout.GetChart(1).frame.left, 580);

  // Column 0 is month 5 (plan 50, actual 25) on an axis of 144 over 420
  // pixels: 145.8 and 72.9 pixels high, truncated.
  ASSERT_EQ(series.GetAxisMaximum(0), 144.0);
  const auto& c0 = months.columns[0];
  EXPECT_TRUE(c0.exists);
  EXPECT_EQ(c0.x, 80);
  EXPECT_EQ(c0.planTop, 430 - 145);
  EXPECT_EQ(c0.istTop, 430 - 72);
  EXPECT_EQ(months.columns[1].x, 80 + 34);
  // Months 5 to 14 exist; columns 10 and 11 lie past the plan's end.
  EXPECT_TRUE(months.columns[9].exists);
  EXPECT_FALSE(months.columns[10].exists);
  EXPECT_EQ(months.columns[11].planTop, 430);
  EXPECT_EQ(months.columns[11].istTop, 430);
}

// Ticks run from 0 by the minor step to the axis maximum; every fifth is
// major (a multiple of the major step).
TEST(PlanChartLayout, PutsTicksOnTheAxis) {
  TestPlatform platform;
  const CPlanSeries series = Rising(14);
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(1000, 500, 5, 12);
  layout.Compute(series, 0);
  const auto& ticks = layout.GetChart(0).ticks;
  ASSERT_EQ(ticks.size(), 73u);  // 0, 2, ..., 144
  EXPECT_EQ(ticks.front().y, 430);
  EXPECT_TRUE(ticks.front().major);
  EXPECT_EQ(ticks[1].value, 2);
  EXPECT_EQ(ticks[1].y, 430 - 5);  // 5.83 pixels, truncated
  EXPECT_FALSE(ticks[1].major);
  EXPECT_EQ(ticks[5].value, 10);
  EXPECT_TRUE(ticks[5].major);
  EXPECT_EQ(ticks.back().value, 144);
  EXPECT_FALSE(ticks.back().major);
  EXPECT_EQ(ticks.back().y, 10);
}

// One tooltip per existing month and chart, ids chart × 12 + column, over
// the higher of the two bars, none past the plan's end.
TEST(PlanChartLayout, GivesTooltipsOnlyForExistingMonths) {
  TestPlatform platform;
  const CPlanSeries series = Rising(8);
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(1000, 500, 5, 12);
  layout.Compute(series, 0);
  for (int chart = 0; chart < 2; ++chart) {
    const auto& tools = layout.GetChart(chart).tools;
    ASSERT_EQ(tools.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      const auto& column = layout.GetChart(chart).columns[static_cast<std::size_t>(i)];
      EXPECT_EQ(tools[static_cast<std::size_t>(i)].id, chart * 12 + i);
      EXPECT_EQ(tools[static_cast<std::size_t>(i)].rect,
                (PrintRect{column.x, std::min(column.planTop, column.istTop), column.x + 34, 430}));
    }
  }
  EXPECT_EQ(layout.GetChart(0).tools[2].text,
            CStr("Datenpunkt \"Mär. 2009\" - Planwert 30,00 - Istwert 15,00"));
  EXPECT_EQ(layout.GetChart(1).tools[2].text,
            CStr("Datenpunkt \"Mär. 2009\" - Planwert 60,00 - Istwert 30,00"));
}

// Nine-digit targets over 60 months pass the axis limit of 2·10⁹: the sums
// are scaled in 64 bits and a bar above the axis ends at the chart's top.
TEST(PlanChartLayout, ClipsBarsAboveTheAxisAtTheTop) {
  TestPlatform platform;
  CPlanSeries series;
  for (int i = 0; i < 60; ++i) {
    series.AddPoint(900000000.0, 900000000.0, 9e8 * (i + 1), 9e8 * (i + 1),
                    CDatum(2009, 1, 1).AddMonths(i));
  }
  series.ComputeScale();
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(1000, 500, 5, 12);
  layout.Compute(series, 48);
  const auto& sums = layout.GetChart(1);
  for (const auto& column : sums.columns) {
    EXPECT_EQ(column.planTop, sums.frame.top);
    EXPECT_EQ(column.istTop, sums.frame.top);
  }
  EXPECT_GT(sums.ticks.back().value, 2000000000LL);
  EXPECT_EQ(sums.ticks.back().y, sums.frame.top);
}

// On paper y runs upwards: bars rise from the bottom to larger y.
TEST(PlanChartLayout, PlacesThePageChartsUpwards) {
  TestPlatform platform;
  const CPlanSeries series = Rising(3);  // month axis 32, steps 5 / 1
  const PrintRect body{1000, 19000, 28000, 2000};
  CPlanChartLayout layout = CPlanChartLayout::ForPage(body, 100, 360);
  layout.Compute(series, 0);
  // half 13500, col (13500 - 2600) / 12 = 908
  EXPECT_EQ(layout.GetColumnWidth(), 908);
  const auto& chart = layout.GetChart(1);
  EXPECT_EQ(chart.frame, (PrintRect{1000 + 13500 + 2000, 18400, 16500 + 12 * 908, 3800}));
  ASSERT_EQ(series.GetAxisMaximum(0), 32.0);
  // Month 1: plan 10 of 32 over 14600, 4562.5 truncated.
  EXPECT_EQ(layout.GetChart(0).columns[0].planTop, 3800 + 4562);
  EXPECT_EQ(layout.GetChart(0).ticks.back().y, 18400);
}

// Without room for a column the charts draw no bars and offer no tooltips.
TEST(PlanChartLayout, DrawsNoBarsWhenTooSmall) {
  TestPlatform platform;
  const CPlanSeries series = Rising(3);
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(150, 100, 5, 12);
  layout.Compute(series, 0);
  EXPECT_FALSE(layout.HasBars());
  EXPECT_TRUE(layout.GetChart(0).tools.empty());
  EXPECT_FALSE(layout.GetChart(0).columns[0].exists);
}
