#include "database/derived/MonthOrdered.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Item {
  double date;
  int month;
};

CDatum Raw(double value) {
  CDatum date;
  date.SetRaw(CDatum::kValid, value);
  return date;
}

MonthOrdered<Item> Ordered(const std::vector<double>& values) {
  auto items = std::make_unique_for_overwrite<Item[]>(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    items[i] = {values[i], Raw(values[i]).GetMonthNumber()};
  }
  return MonthOrdered<Item>(std::move(items), values.size());
}

// The earliest and the latest date of a month decide whether a period takes
// the month whole. Before 30 December 1899 the values do not run as the
// dates do: -1.25 is 29 December at 06:00, and -0.5 is 30 December at noon,
// after 0.25.
TEST(MonthOrdered, TheEarliestAndLatestDatesFollowTheCalendarAlsoBeforeTheEpoch) {
  const std::vector<std::vector<double>> cases = {
      {0.25, -0.5, 0.1},       // latest just below 0
      {-0.5, 0.75, 0.25},      // begins below 0
      {-1.25, -1.75, -1.5},    // all on 29 December
      {-2.9, -2.1, -1.5, 0.0},
      {-0.0, 0.0, -0.25},
      {45000.5, 45000.25, 45000.75},
  };
  for (const std::vector<double>& values : cases) {
    double earliest = values[0];
    double latest = values[0];
    for (double value : values) MonthOrdered<Item>::Widen(earliest, latest, value);
    for (double value : values) {
      SCOPED_TRACE(value);
      EXPECT_FALSE(Raw(value) < Raw(earliest));
      EXPECT_FALSE(Raw(latest) < Raw(value));
    }
  }
}

TEST(MonthOrdered, AMonthLiesWithinAPeriodOnlyWithAllItsDates) {
  // December 1899: 29 December 18:00 and 06:00, 30 December 18:00 (stored
  // below 0), 31 December 06:00; then January 1900.
  const MonthOrdered<Item> items = Ordered({-1.75, -1.25, -0.75, 1.25, 2.5});
  const int december = 1899 * 12 + 11;
  ASSERT_EQ(items.OfMonth(december).size(), 4u);
  ASSERT_EQ(items.OfMonth(december + 1).size(), 1u);
  EXPECT_TRUE(items.OfMonth(december - 1).empty());
  EXPECT_TRUE(items.OfMonth(december + 2).empty());
  struct Case {
    CDatum from, to;
    bool within;
  };
  const Case cases[] = {
      {CDatum(1899, 12, 29), CDatum(1899, 12, 31, 23, 59, 59), true},
      {CDatum(1899, 12, 29, 6, 0, 1), CDatum(1899, 12, 31, 23, 59, 59), false},
      {CDatum(1899, 12, 1), CDatum(1899, 12, 31, 6, 0, 0), true},
      {CDatum(1899, 12, 1), CDatum(1899, 12, 31, 5, 59, 59), false},
      // 30 December 18:00 is the latest but one, not the earliest.
      {CDatum(1899, 12, 29), CDatum(1899, 12, 30, 18, 0, 0), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(items.AllWithin(december, c.from, c.to), c.within)
        << c.from.GetValue() << " " << c.to.GetValue();
  }
  EXPECT_TRUE(items.AllWithin(december + 5, CDatum(2000, 1, 1), CDatum(2000, 1, 2)));
}

}  // namespace
