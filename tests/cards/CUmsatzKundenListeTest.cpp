#include "cards/CUmsatzKundenListe.h"

#include <gtest/gtest.h>

#include <vector>

// Each entry's row is found by its number, the extra number after the
// others; a row outside the list chooses no customer (0).
TEST(CUmsatzKundenListe, RowsAndNumbersOfTheEntries) {
  const struct {
    std::vector<int> numbers;
    int extra;
    std::vector<int> entries;
    int longest;
  } cases[] = {
      {{}, 0, {}, 1},
      {{10009, 10042}, 0, {10009, 10042}, 5},
      {{10009, 10042}, 10020, {10009, 10042, 10020}, 5},
      {{7, 10042}, 123456, {7, 10042, 123456}, 6},
      {{}, 10042, {10042}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    CUmsatzKundenListe list;
    list.SetNumbers(c.numbers);
    list.SetExtra(c.extra);
    ASSERT_EQ(list.Count(), static_cast<int>(c.entries.size()));
    for (int row = 0; row < list.Count(); ++row) {
      const int number = c.entries[static_cast<std::size_t>(row)];
      EXPECT_EQ(list.NumberAt(row), number);
      EXPECT_EQ(list.RowOfNumber(number), row);
    }
    for (int row : {-1, list.Count()}) EXPECT_EQ(list.NumberAt(row), 0) << row;
    for (int number : {0, 8, 10010, -1}) EXPECT_EQ(list.RowOfNumber(number), -1) << number;
    EXPECT_EQ(list.LongestText(), c.longest);
  }
}

// The shown sale's customer is added after the others only where the
// numbers leave it out; a sale without a customer adds none. New numbers
// drop the extra one.
TEST(CUmsatzKundenListe, TheShownSalesCustomerIsAddedWhenLeftOut) {
  CUmsatzKundenListe list;
  list.SetNumbers({10009, 10042});
  const struct {
    int kundenNr, extra;
  } cases[] = {{10009, 0}, {10042, 0}, {10020, 10020}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) EXPECT_EQ(list.ExtraFor(c.kundenNr), c.extra) << c.kundenNr;
  list.SetExtra(10020);
  list.SetNumbers({10001});
  EXPECT_EQ(list.Extra(), 0);
  EXPECT_EQ(list.Count(), 1);
}
