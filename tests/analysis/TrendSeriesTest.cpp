#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/CPerformanceRow.h"
#include "analysis/CTrendSeries.h"
#include "records/CDatum.h"

namespace {

// The monthly row starting on the 1st of the month from January 2009 on.
CPerformanceRow Month(int index) {
  CPerformanceRow row;
  row.from = CDatum(2009 + index / 12, 1 + index % 12, 1);
  return row;
}

CTrendSeries SeriesOf(const std::vector<double>& values) {
  CTrendSeries series;
  for (std::size_t i = 0; i < values.size(); ++i) {
    series.AddPoint(values[i], Month(static_cast<int>(i)));
  }
  series.ComputeScale();
  return series;
}

}  // namespace

// The moving average covers the point and up to eleven before it: 1, 2, 3
// give 1, 1.5 and 2; the 13th value averages values 2 to 13.
TEST(TrendSeriesTest, MovingAveragesCoverTwelveMonths) {
  std::vector<double> values;
  for (int v = 1; v <= 14; ++v) values.push_back(v * v);
  const CTrendSeries series = SeriesOf(values);
  struct Case {
    int index;
    double average;
  };
  const Case cases[] = {
      {0, 1.0},
      {1, 2.5},                                                    // (1 + 4) / 2
      {2, 14.0 / 3},                                               // (1 + 4 + 9) / 3
      {11, 650.0 / 12},                                            // 1² .. 12²
      {12, (819.0 - 1) / 12},                                      // 2² .. 13²
      {13, (1015.0 - 1 - 4) / 12},                                 // 3² .. 14²
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(series.GetAt(c.index).average, c.average) << c.index;
  }
  const CTrendSeries small = SeriesOf({1, 2, 3});
  EXPECT_DOUBLE_EQ(small.GetAt(1).average, 1.5);
  EXPECT_DOUBLE_EQ(small.GetAt(2).average, 2.0);
}

// Labels name the month with the program's abbreviations.
TEST(TrendSeriesTest, LabelsNameTheMonth) {
  const CTrendSeries series = SeriesOf(std::vector<double>(14, 0.0));
  EXPECT_EQ(series.GetAt(0).label.ToUtf8(), "Jän. 2009");
  EXPECT_EQ(series.GetAt(2).label.ToUtf8(), "Mär. 2009");
  EXPECT_EQ(series.GetAt(13).label.ToUtf8(), "Feb. 2010");
}

// The axis from the largest value: all zero gives 5 with steps 5 and 1;
// 1234.5 gives 1260 with 100 and 20; negative values never raise it, and
// averages are not considered.
TEST(TrendSeriesTest, TheScaleFollowsTheLargestValue) {
  struct Case {
    std::vector<double> values;
    double maximum;
    int major;
    int minor;
  };
  const Case cases[] = {
      {{0, 0, 0}, 5, 5, 1},
      {{}, 5, 5, 1},
      {{10, 1234.5, -3000}, 1260, 100, 20},
      {{-50, -10}, 5, 5, 1},
  };
  for (const Case& c : cases) {
    const CTrendSeries series = SeriesOf(c.values);
    EXPECT_DOUBLE_EQ(series.GetAxisMaximum(), c.maximum) << c.values.size();
    EXPECT_EQ(series.GetMajorStep(), c.major) << c.values.size();
    EXPECT_EQ(series.GetMinorStep(), c.minor) << c.values.size();
  }
}

// Each tab takes its figure of the monthly row.
TEST(TrendSeriesTest, IndicatorsTakeTheirFields) {
  CPerformanceRow row;
  row.positions = 4;
  row.customers = 5;
  row.turnover = 6.5;
  row.monthlyTurnoverPerCustomer = 9.5;
  row.appointments = 10;
  row.appointmentTurnover = 12.5;
  row.turnoverPerAppointment = 13.5;
  row.reorderShare = 14.5F;
  const double expected[] = {4, 5, 6.5, 9.5, 10, 12.5, 13.5, 14.5, 0};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(TrendIndicatorValue(row, i), expected[i]) << i;
  EXPECT_EQ(TrendIndicatorNames()[2].ToUtf8(), "Umsatz [€]");
  EXPECT_EQ(TrendIndicatorNames()[7].ToUtf8(), "Nachbestellanteil [%]");
}
