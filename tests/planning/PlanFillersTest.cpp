#include "planning/PlanFillers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "planning/PlanPeriod.h"
#include "records/Rounding.h"

namespace {

using plan_fillers::LinearIncrease;
using plan_fillers::SplitEvenly;

double Sum(const std::vector<double>& values) {
  return Round(std::accumulate(values.begin(), values.end(), 0.0), 2);
}

TEST(PlanFillers, SplitEvenlyPutsTheRemainderOnSpreadMonths) {
  struct Case {
    double target;
    int months;
    int decimals;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {1000.00, 12, 2, {83.34, 83.33, 83.33, 83.34, 83.33, 83.33, 83.34, 83.33, 83.33, 83.34, 83.33, 83.33}},
      // A negative remainder takes a cent off months 0, 2 and 4.
      {100.00, 7, 2, {14.28, 14.29, 14.28, 14.29, 14.28, 14.29, 14.29}},
      {10, 3, 0, {4, 3, 3}},
      {120, 3, 0, {40, 40, 40}},  // no remainder
      {123.45, 1, 2, {123.45}},
      {7, 12, 0, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1}},  // more months than the target
  };
  for (const Case& c : cases) {
    const std::vector<double> values = SplitEvenly(c.target, c.months, c.decimals);
    ASSERT_EQ(values.size(), c.expected.size()) << c.target;
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_DOUBLE_EQ(values[i], c.expected[i]) << c.target << " over " << c.months << ", month " << i;
    }
    EXPECT_DOUBLE_EQ(Sum(values), c.target) << c.target << " over " << c.months;
  }
  EXPECT_TRUE(SplitEvenly(100, 0, 2).empty());
}

TEST(PlanFillers, LinearIncreaseGrowsFromTheBaseUpToTheMaximum) {
  struct Case {
    const char* what;
    double target;
    int months;
    double base;
    double maximum;
    int decimals;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"shares 1, 2, 3", 120, 3, 0, 80, 0, {20, 40, 60}},
      {"maximum at the average", 120, 3, 0, 40, 0, {40, 40, 40}},
      {"turnover at the average", 120.00, 3, 0, 40.00, 2, {40.00, 40.00, 40.00}},
      // The maximum 3.34 is taken up to 4 for whole appointments.
      {"count maximum taken up", 10, 3, 0, 3.34, 0, {2, 4, 4}},
      {"base at the average", 90, 3, 30, 60, 0, {30, 30, 30}},
      {"from a base", 150, 3, 20, 100, 0, {35, 50, 65}},
      {"one month", 75.50, 1, 10, 151, 2, {75.50}},
      // Every month capped: the passes end, the target is missed.
      {"maximum below the average", 100, 2, 0, 40, 0, {40, 40}},
  };
  for (const Case& c : cases) {
    const std::vector<double> values = LinearIncrease(c.target, c.months, c.base, c.maximum, c.decimals);
    ASSERT_EQ(values.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_DOUBLE_EQ(values[i], c.expected[i]) << c.what << ", month " << i;
    }
  }
}

TEST(PlanFillers, LinearIncreaseOfTurnoverMeetsTheTargetInWholeCents) {
  struct Case {
    double target;
    int months;
    double base;
    double maximum;
  };
  const Case cases[] = {
      {1000.00, 12, 50.00, 2 * 1000.00 / 12},  // the default maximum, no whole cent
      {1000.00, 12, 0.00, 90.00},              // capping passes
      {999.99, 7, 100.00, 2 * 999.99 / 7},
      {12345.67, 60, 123.45, 300.00},
  };
  for (const Case& c : cases) {
    const std::vector<double> values = LinearIncrease(c.target, c.months, c.base, c.maximum, 2);
    ASSERT_EQ(static_cast<int>(values.size()), c.months);
    EXPECT_DOUBLE_EQ(Sum(values), c.target) << c.target << " over " << c.months;
    const double cap = std::ceil(Round(c.maximum * 100, 6)) / 100;
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_DOUBLE_EQ(Round(values[i], 2), values[i]) << c.target << ", month " << i;
      EXPECT_LE(values[i], cap) << c.target << ", month " << i;
    }
  }
}

TEST(PlanFillers, BoundsOfTheBaseAreWholeCentsOfTheAverage) {
  struct Case {
    double target;
    int months;
    double highestBase;
    double lowestMaximum;
  };
  const Case cases[] = {
      {2.90, 10, 0.29, 0.29},  // 28.999... cents in binary
      {11.00, 10, 1.10, 1.10},
      {10, 3, 3.33, 3.34},
      {1000.00, 12, 83.33, 83.34},
      {0.00, 5, 0.00, 0.00},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(plan_fillers::HighestBase(c.target, c.months), c.highestBase) << c.target;
    EXPECT_DOUBLE_EQ(plan_fillers::LowestMaximum(c.target, c.months), c.lowestMaximum) << c.target;
  }
}

TEST(PlanPeriod, CoversOneToSixtyWholeMonths) {
  const CDatum today(2026, 1, 15);
  struct Case {
    const char* what;
    CDatum from;
    CDatum to;
    CDatum wantFrom;
    CDatum wantTo;
  };
  const Case cases[] = {
      {"whole months", CDatum(2026, 3, 1), CDatum(2026, 5, 31, 23, 59, 59), CDatum(2026, 3, 1),
       CDatum(2026, 5, 31, 23, 59, 59)},
      {"from in mid-month", CDatum(2026, 3, 17), CDatum(2026, 5, 2), CDatum(2026, 3, 1),
       CDatum(2026, 5, 31, 23, 59, 59)},
      {"to before from", CDatum(2026, 3, 1), CDatum(2025, 12, 31), CDatum(2026, 3, 1),
       CDatum(2026, 3, 31, 23, 59, 59)},
      {"more than 59 months after", CDatum(2026, 3, 1), CDatum(2031, 3, 1), CDatum(2026, 3, 1),
       CDatum(2031, 2, 28, 23, 59, 59)},
      {"exactly 60 months", CDatum(2026, 3, 1), CDatum(2031, 2, 1), CDatum(2026, 3, 1),
       CDatum(2031, 2, 28, 23, 59, 59)},
      {"no from", CDatum(), CDatum(2026, 2, 1), CDatum(2026, 1, 1), CDatum(2026, 2, 28, 23, 59, 59)},
      {"no to", CDatum(2026, 3, 9), CDatum(), CDatum(2026, 3, 1), CDatum(2026, 3, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    const CDateWindow period = plan_period::Normalise(CDateWindow(c.from, c.to), today);
    EXPECT_EQ(period.From, c.wantFrom) << c.what;
    EXPECT_EQ(period.To, c.wantTo) << c.what;
  }
  EXPECT_EQ(plan_period::LatestEnd(CDatum(2704, 1, 1)), CDatum(2704, 12, 31, 23, 59, 59));
}

}  // namespace
