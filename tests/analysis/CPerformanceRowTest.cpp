#include "analysis/CPerformanceRow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CPerformanceRow Period(const CDatum& from, const CDatum& to) {
  CPerformanceRow row;
  row.from = from;
  row.to = to;
  return row;
}

std::string Text(const CPerformanceRow& row, int field) { return row.GetFieldText(field).ToUtf8(); }

}  // namespace

// The ratios of three periods: a part month of 17/31, a whole year, and a
// period without turnover; shown with the decimal comma.
TEST(CPerformanceRow, RatiosFollowTheCountedFigures) {
  struct Case {
    const char* name;
    CPerformanceRow row;
    std::vector<std::pair<int, const char*>> texts;
  };
  CPerformanceRow march = Period(CDatum(2007, 3, 15), CDatum(2007, 3, 31, 23, 59, 59));
  march.positions = 2;
  march.customers = 1;
  march.turnover = 170.0;
  CPerformanceRow year = Period(CDatum(2007, 1, 1), CDatum(2007, 12, 31, 23, 59, 59));
  year.customers = 3;
  year.turnover = 1200.0;
  year.appointments = 6;
  year.appointmentTurnover = 300.0;
  CPerformanceRow empty = Period(CDatum(2007, 2, 1), CDatum(2007, 2, 28, 23, 59, 59));
  empty.appointments = 1;
  const Case cases[] = {
      {"17/31 months",
       march,
       {{1, "15.03.07"}, {2, "31.03.07"}, {3, "0,55"}, {4, "2"}, {5, "1"}, {6, "170,00"},
        {7, "310,00"}, {8, "170,00"}, {9, "310,00"}, {10, "0"}, {11, "0,0"}, {13, "0,00"},
        {14, "100,0"}}},
      {"whole year",
       year,
       {{3, "12,00"}, {7, "100,00"}, {8, "400,00"}, {9, "33,33"}, {11, "0,5"}, {12, "300,00"},
        {13, "50,00"}, {14, "75,0"}}},
      {"no turnover", empty, {{3, "1,00"}, {7, "0,00"}, {8, "0,00"}, {11, "1,0"}, {14, "0,0"}}},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    c.row.ComputeRatios();
    for (const auto& [field, text] : c.texts) EXPECT_EQ(Text(c.row, field), text) << field;
  }
}

// Field 9 is computed from the rounded field 8: 100 / 3 customers gives
// 33.33, and 33.33 over 2 months 16.67 (not 16.666... of the exact value).
TEST(CPerformanceRow, MonthlyTurnoverPerCustomerUsesTheRoundedValue) {
  CPerformanceRow row = Period(CDatum(2007, 1, 1), CDatum(2007, 2, 28, 23, 59, 59));
  row.turnover = 100.0;
  row.customers = 3;
  row.ComputeRatios();
  EXPECT_DOUBLE_EQ(row.turnoverPerCustomer, 33.33);
  EXPECT_DOUBLE_EQ(row.monthlyTurnoverPerCustomer, 16.67);
}

// Texts, comparison and equality: field 0 and fields outside 1..14 are
// empty and equal; dates put invalid ones last; numbers compare by value,
// not by text ("9" before "10").
TEST(CPerformanceRow, FieldsCompareByValueWithInvalidDatesLast) {
  CPerformanceRow a = Period(CDatum(2007, 1, 1), CDatum(2007, 1, 31, 23, 59, 59));
  CPerformanceRow b = Period(CDatum(), CDatum(2006, 1, 31, 23, 59, 59));
  a.positions = 9;
  b.positions = 10;
  a.turnover = 1000.0;
  b.turnover = 99.5;
  a.reorderShare = 12.5f;
  b.reorderShare = 12.5f;

  struct Case {
    int field;
    int expected;  // a compared with b
  };
  for (const Case c : {Case{0, 0}, Case{15, 0}, Case{1, -1}, Case{2, 1}, Case{4, -1}, Case{6, 1},
                       Case{14, 0}}) {
    EXPECT_EQ(a.CompareField(b, c.field), c.expected) << c.field;
    EXPECT_EQ(b.CompareField(a, c.field), -c.expected) << c.field;
  }
  EXPECT_EQ(a.GetFieldText(0), CStr());
  EXPECT_EQ(b.GetFieldText(1), CStr());

  EXPECT_TRUE(a.IsEqual(a));
  EXPECT_FALSE(a.IsEqual(b));
  CPerformanceRow nearly = a;
  nearly.turnover = 1000.001;  // the same text
  EXPECT_TRUE(a.IsEqual(nearly));
}
