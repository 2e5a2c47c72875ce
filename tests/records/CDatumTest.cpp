#include "records/CDatum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/TestPlatform.h"
#include "text/Comparison.h"
#include "records/GlobalConstants.h"

namespace {

CDatum Raw(int status, double value) {
  CDatum date;
  date.SetRaw(status, value);
  return date;
}

CDatum Invalid() { return CDatum::CDatum_FromParts(2009, 13, 1, 0, 0, 0); }

std::string Text(const CDatum& date, const char* format = "%d.%m.%Y %H:%M:%S") {
  return date.Format(format).ToUtf8();
}

// Every kind of date that is not valid: null, invalid, and damaged ones as a
// file may hold them.
std::vector<CDatum> NotValidDates() {
  return {CDatum(),
          Invalid(),
          Raw(7, 100.0),
          Raw(-1, 100.0),
          Raw(CDatum::kValid, std::numeric_limits<double>::quiet_NaN()),
          Raw(CDatum::kValid, std::numeric_limits<double>::infinity()),
          Raw(CDatum::kValid, 1e300),
          Raw(CDatum::kValid, 2958466.0),   // 10000-01-01
          Raw(CDatum::kValid, -657435.5)};  // 99-12-31 12:00
}

}  // namespace

TEST(CDatum, OleValuesOfKnownDates) {
  struct Case {
    int y, m, d, h, mi, s;
    double value;
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},    {1900, 1, 1, 0, 0, 0, 2.0},
      {1900, 3, 1, 0, 0, 0, 61.0},     {2000, 1, 1, 12, 0, 0, 36526.5},
      {1899, 12, 29, 6, 0, 0, -1.25},  {1899, 12, 29, 18, 0, 0, -1.75},
      {1796, 1, 1, 0, 0, 0, -37983.0}, {2704, 12, 31, 0, 0, 0, 294021.0},
      {100, 1, 1, 0, 0, 0, -657434.0}, {9999, 12, 31, 0, 0, 0, 2958465.0},
      {1899, 12, 30, 6, 0, 0, 0.25},
  };
  for (const Case& c : cases) {
    const CDatum date(c.y, c.m, c.d, c.h, c.mi, c.s);
    ASSERT_TRUE(date.IsValid()) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(date.GetStatus(), CDatum::kValid);
    EXPECT_DOUBLE_EQ(date.GetValue(), c.value) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(date.GetYear(), c.y);
    EXPECT_EQ(date.GetMonth(), c.m);
    EXPECT_EQ(date.GetDay(), c.d);
    EXPECT_EQ(date.GetHour(), c.h);
  }
}

TEST(CDatum, EveryDayOfTheAcceptedRangeFollowsTheCalendar) {
  // Walks the calendar day by day from MinDate to MaxDate, counting month
  // lengths independently of the conversion.
  int y = 1796, m = 1, d = 1;
  double expected = -37983.0;
  int weekday = 6;  // 1 January 1796 was a Friday (1 Sunday .. 7 Saturday)
  while (y < 2705) {
    const CDatum date(y, m, d, 13, 14, 15);
    ASSERT_TRUE(date.IsValid()) << y << "-" << m << "-" << d;
    const double whole = expected;
    const double fraction = (13 * 3600 + 14 * 60 + 15) / 86400.0;
    ASSERT_NEAR(date.GetValue(), whole >= 0 ? whole + fraction : whole - fraction, 1e-9);
    ASSERT_EQ(date.GetYear(), y);
    ASSERT_EQ(date.GetMonth(), m);
    ASSERT_EQ(date.GetDay(), d);
    ASSERT_EQ(date.GetMinute(), 14);
    ASSERT_EQ(date.GetSecond(), 15);
    ASSERT_EQ(date.GetDayOfWeek(), weekday);
    weekday = weekday % 7 + 1;
    expected += 1.0;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int length = m == 2                                    ? (leap ? 29 : 28)
                       : (m == 4 || m == 6 || m == 9 || m == 11) ? 30
                                                                 : 31;
    if (++d > length) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
}

TEST(CDatum, PartsThatNameNoDateGiveAnInvalidDateOfValueZero) {
  struct Case {
    int y, m, d, h, mi, s;
    bool valid;
  };
  const Case cases[] = {
      {2009, 13, 1, 0, 0, 0, false},    {2009, 0, 1, 0, 0, 0, false},
      {2009, 4, 31, 0, 0, 0, false},    {2009, 2, 29, 0, 0, 0, false},
      {1900, 2, 29, 0, 0, 0, false},    {2000, 2, 29, 0, 0, 0, true},
      {2009, 1, 0, 0, 0, 0, false},     {-5, 1, 1, 0, 0, 0, false},
      {99, 12, 31, 0, 0, 0, false},     {100, 1, 1, 0, 0, 0, true},
      {9999, 12, 31, 23, 59, 59, true}, {10000, 1, 1, 0, 0, 0, false},
      {2009, 1, 1, 24, 0, 0, false},    {2009, 1, 1, 0, 60, 0, false},
      {2009, 1, 1, 0, 0, 60, false},    {2009, 1, 1, -1, 0, 0, false},
  };
  for (const Case& c : cases) {
    const CDatum date = CDatum::CDatum_FromParts(c.y, c.m, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(date.IsValid(), c.valid) << c.y << "-" << c.m << "-" << c.d << " " << c.h;
    if (!c.valid) {
      EXPECT_EQ(date.GetStatus(), CDatum::kInvalid);
      EXPECT_EQ(date.GetValue(), 0.0);
    }
  }
  const CDatum null;
  EXPECT_EQ(null.GetStatus(), CDatum::kNull);
  EXPECT_EQ(null.GetValue(), 0.0);
  EXPECT_TRUE(null.IsNull());
}

TEST(CDatum, RebuildingFromAnotherDateKeepsWholeSeconds) {
  const CDatum exact(2009, 3, 5, 14, 7, 9);
  const CDatum rough = Raw(CDatum::kValid, exact.GetValue() + 0.4 / 86400.0);
  const CDatum rebuilt = CDatum::CDatum_FromOleDate(rough);
  EXPECT_EQ(rebuilt.GetValue(), exact.GetValue());
  EXPECT_EQ(CDatum::CDatum_FromOleDate(CDatum()).GetStatus(), CDatum::kInvalid);
}

// Stored values carry the time as a fraction of the day; it is read to the
// nearest second, a half second rounding up, on both sides of 30 December
// 1899 (where the fraction counts forwards from the day's whole value).
TEST(CDatum, TimeOfDayRoundsToTheNearestSecondAndDatePartKeepsTheDay) {
  struct Case {
    double value;
    const char* text;
    const char* day;
  };
  const double second = 1.0 / 86400.0;
  const Case cases[] = {
      {40000.0 + 3600.5 * second, "06.07.2009 01:00:01", "06.07.2009 00:00:00"},
      {40000.0 + 3600.49 * second, "06.07.2009 01:00:00", "06.07.2009 00:00:00"},
      {40000.0 + 86399.6 * second, "07.07.2009 00:00:00", "07.07.2009 00:00:00"},
      {-400.0 - 3600.5 * second, "25.11.1898 01:00:01", "25.11.1898 00:00:00"},
      {-400.0 - 43200.0 * second, "25.11.1898 12:00:00", "25.11.1898 00:00:00"},
      {-0.75, "30.12.1899 18:00:00", "30.12.1899 00:00:00"},
      {0.25, "30.12.1899 06:00:00", "30.12.1899 00:00:00"},
  };
  for (const Case& c : cases) {
    const CDatum date = Raw(CDatum::kValid, c.value);
    EXPECT_EQ(Text(date), c.text) << c.value;
    const CDatum day = date.GetDatePart();
    EXPECT_EQ(Text(day), c.day) << c.value;
    // The day's start is stored as the calendar builds it.
    EXPECT_EQ(day.GetValue(), CDatum(day.GetYear(), day.GetMonth(), day.GetDay()).GetValue());
  }
}

// Validity and the day's start are taken without converting the value where
// that is safe; around the edges of the calendar and of the day they must
// still agree with the calendar parts.
TEST(CDatum, QuickValidityAndDayStartAgreeWithTheCalendar) {
  const double halfSecond = 0.5 / 86400.0;
  const double edges[] = {-657435.0, -657434.0, -657433.0, -1.0,     0.0,      1.0,
                          45000.0,   2958464.0, 2958465.0, 2958466.0, 2958467.0};
  const double offsets[] = {-1.0,          -halfSecond * 1.001, -halfSecond,
                            -halfSecond * 0.999, -1e-9,          0.0,
                            1e-9,          halfSecond * 0.999,  halfSecond,
                            halfSecond * 1.001, 0.5,            1.0 - halfSecond,
                            1.0 - halfSecond * 0.999, 1.0 - 1e-12};
  for (double edge : edges) {
    for (double offset : offsets) {
      const CDatum date = Raw(CDatum::kValid, edge + offset);
      SCOPED_TRACE(edge + offset);
      const bool hasParts = date.GetYear() != -1;
      EXPECT_EQ(date.IsValid(), hasParts);
      if (!hasParts) continue;
      const CDatum day = date.GetDatePart();
      EXPECT_EQ(day.GetValue(),
                CDatum(date.GetYear(), date.GetMonth(), date.GetDay()).GetValue());
    }
  }
}

// The month number is taken from the value's day without the calendar parts;
// it must name the month GetYearMonthDay names, also where the time of day
// rounds up to the next day and the next month, before 30 December 1899
// (where the time counts away from zero) and at the calendar's edges.
TEST(CDatum, MonthNumberAgreesWithTheCalendarParts) {
  const auto expectSameMonth = [](double value) {
    const CDatum date = Raw(CDatum::kValid, value);
    int year = -1, month = -1, day = -1;
    if (!date.GetYearMonthDay(year, month, day)) {
      EXPECT_EQ(date.GetMonthNumber(), -1) << value;
      return;
    }
    EXPECT_EQ(date.GetMonthNumber(), year * 12 + month - 1) << value;
  };
  const double halfSecond = 0.5 / 86400.0;
  const double firsts[] = {
      CDatum(100, 1, 1).GetValue(),  CDatum(100, 2, 1).GetValue(),  CDatum(1600, 3, 1).GetValue(),
      CDatum(1800, 3, 1).GetValue(), CDatum(1899, 12, 1).GetValue(), CDatum(1900, 1, 1).GetValue(),
      CDatum(1900, 3, 1).GetValue(), CDatum(2000, 3, 1).GetValue(),  CDatum(2024, 3, 1).GetValue(),
      CDatum(2026, 1, 1).GetValue(), CDatum(9999, 12, 1).GetValue(), -1.0, 0.0, 1.0, 2.0,
      -657435.0, -657434.0, 2958465.0, 2958466.0};
  const double offsets[] = {-1.0, -1.0 + halfSecond, -halfSecond * 1.001, -halfSecond,
                            -halfSecond * 0.999, -1e-9, 0.0, 1e-9, halfSecond, 0.5,
                            1.0 - halfSecond * 1.001, 1.0 - halfSecond, 1.0 - halfSecond * 0.999,
                            1.0 - 1e-12,
                            // exactly half a second before midnight from 0.0 on
                            86399.5 / 86400.0};
  for (double first : firsts) {
    for (double offset : offsets) expectSameMonth(first + offset);
    // Before 30 December 1899 the same times counted away from zero.
    for (double offset : offsets) expectSameMonth(first - offset);
  }
  // A sweep over the whole calendar with times of all sorts; the step is not
  // a whole number of days, so the values fall on every day of a month.
  std::uint64_t state = 12345;
  for (double whole = -657440.0; whole < 2958470.0; whole += 3.0) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const double fraction = static_cast<double>(state >> 11) / 9007199254740992.0;
    expectSameMonth(whole + (whole < 0 ? -fraction : fraction));
    expectSameMonth(whole + 1.0 - halfSecond);
    expectSameMonth(whole - 1.0 + halfSecond);
  }
  for (const CDatum& date : NotValidDates()) {
    EXPECT_EQ(date.GetMonthNumber(), -1) << date.GetValue();
  }
}

TEST(CDatum, AcceptedRange) {
  EXPECT_TRUE(CDatum().IsValidInRange(true));
  EXPECT_FALSE(CDatum().IsValidInRange(false));
  EXPECT_TRUE(Invalid().IsValidInRange(true));
  EXPECT_FALSE(Invalid().IsValidInRange(false));
  struct Case {
    CDatum date;
    bool inRange;
  };
  const Case cases[] = {
      {CDatum(1795, 12, 31, 23, 59, 59), false},
      {CDatum(1796, 1, 1), true},
      {CDatum(2704, 12, 31, 23, 59, 59), true},
      {CDatum(2705, 1, 1), false},
      {CDatum(100, 1, 1), false},
      {CDatum(2026, 1, 15), true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.date.IsValid());  // valid, whether in range or not
    EXPECT_EQ(c.date.IsValidInRange(false), c.inRange) << Text(c.date);
    EXPECT_EQ(c.date.IsValidInRange(true), c.inRange) << Text(c.date);
  }
  const GlobalConstants& constants = GlobalConstants::Get();
  EXPECT_EQ(Text(constants.MinDate), "01.01.1796 00:00:00");
  EXPECT_EQ(Text(constants.MaxDate), "31.12.2704 23:59:59");
  EXPECT_EQ(Text(constants.SeasonStarts[0]), "20.03.1796 00:00:00");
  EXPECT_EQ(Text(constants.SeasonStarts[3]), "21.12.1796 00:00:00");
}

TEST(CDatum, DamagedDatesAreNotValidButKeepTheirStoredValues) {
  const std::vector<CDatum> damaged = NotValidDates();
  for (std::size_t i = 2; i < damaged.size(); ++i) {
    const CDatum& date = damaged[i];
    SCOPED_TRACE(i);
    EXPECT_FALSE(date.IsValid());
    EXPECT_FALSE(date.IsValidInRange(false));
    EXPECT_EQ(date.GetYear(), -1);
    EXPECT_EQ(date.Format("%d.%m.%Y").ToUtf8(), "");
    EXPECT_FALSE(date.IsYearInRange(-10, 100000));
    EXPECT_EQ(date.GetAge(CDatum(2026, 1, 1)), -1);
    EXPECT_EQ(date.CompareInvalidLast(CDatum(), false), 0);
    EXPECT_EQ(date.CompareInvalidLast(CDatum(2000, 1, 1), false), 1);
    EXPECT_FALSE(date.IsInWindow(CDatum(100, 1, 1), CDatum(9999, 12, 31), false));
    // Operations that keep a date keep the stored status and value.
    CDatum copy = date;
    copy.SetTimeOfDay(10, 0, 0);
    const CDatum datePart = copy.GetDatePart();
    EXPECT_EQ(datePart.GetStatus(), date.GetStatus());
    EXPECT_TRUE(std::isnan(date.GetValue()) ? std::isnan(datePart.GetValue())
                                            : datePart.GetValue() == date.GetValue());
  }
  EXPECT_EQ(damaged[2].GetStatus(), 7);
  EXPECT_EQ(damaged[2].GetValue(), 100.0);
}

TEST(CDatum, MissingDatesSortLast) {
  std::vector<CDatum> dates = NotValidDates();
  dates.insert(dates.begin() + 2, CDatum(2009, 5, 1));
  dates.push_back(CDatum(1899, 12, 29, 18, 0, 0));
  dates.push_back(CDatum(1899, 12, 29, 6, 0, 0));
  dates.push_back(CDatum(1950, 1, 1));
  for (const int direction : {1, -1}) {
    std::vector<CDatum> sorted = dates;
    std::stable_sort(sorted.begin(), sorted.end(), [direction](const CDatum& a, const CDatum& b) {
      return direction * a.CompareInvalidLast(b, false) < 0;
    });
    const std::size_t valid = 4;
    const std::size_t first = direction == 1 ? 0 : sorted.size() - valid;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      EXPECT_EQ(sorted[i].IsValid(), i >= first && i < first + valid) << i;
    }
    const std::vector<std::string> ascending = {"29.12.1899 06:00:00", "29.12.1899 18:00:00",
                                                "01.01.1950 00:00:00", "01.05.2009 00:00:00"};
    for (std::size_t i = 0; i < valid; ++i) {
      const std::size_t at = direction == 1 ? first + i : first + valid - 1 - i;
      EXPECT_EQ(Text(sorted[at]), ascending[i]);
    }
  }
}

TEST(CDatum, SortByMonthAndDay) {
  struct Case {
    CDatum a, b;
    int expected;
  };
  const Case cases[] = {
      {CDatum(1990, 3, 1), CDatum(1950, 3, 2), -1},
      {CDatum(1950, 3, 1), CDatum(1990, 3, 1), -1},
      {CDatum(1990, 3, 1, 8, 0, 0), CDatum(1990, 3, 1, 7, 0, 0), 1},
      {CDatum(1990, 12, 31), CDatum(2000, 1, 1), 1},
      {CDatum(1990, 3, 1), CDatum(1990, 3, 1), 0},
      {CDatum(), CDatum(1990, 3, 1), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.CompareInvalidLast(c.b, true), c.expected) << Text(c.a) << " / " << Text(c.b);
    EXPECT_EQ(c.b.CompareInvalidLast(c.a, true), -c.expected);
  }
}

TEST(CDatum, ComparisonOperators) {
  const CDatum morning(1899, 12, 29, 6, 0, 0);
  const CDatum evening(1899, 12, 29, 18, 0, 0);
  // The stored fraction counts forwards before 30 December 1899 as well.
  EXPECT_TRUE(morning < evening);
  EXPECT_TRUE(evening > morning);
  EXPECT_TRUE(CDatum(1899, 12, 28, 23, 0, 0) < morning);
  EXPECT_TRUE(evening < CDatum(1899, 12, 30));
  EXPECT_TRUE(morning <= morning);
  EXPECT_TRUE(morning == CDatum(1899, 12, 29, 6, 0, 0));
  // Not valid dates: only two null dates are equal.
  EXPECT_TRUE(CDatum() == CDatum());
  EXPECT_FALSE(Invalid() == Invalid());
  EXPECT_FALSE(CDatum() == Invalid());
  EXPECT_TRUE(CDatum() != morning);
  EXPECT_FALSE(CDatum() < morning);
  EXPECT_FALSE(CDatum() > morning);
  EXPECT_FALSE(morning <= CDatum());
  EXPECT_FALSE(morning >= Invalid());
}

TEST(CDatum, MatchAgainstConditionTexts) {
  const CDatum day(2020, 3, 15);
  const CDatum dayAt10(2020, 3, 15, 10, 0, 0);
  struct Case {
    CDatum date;
    int op;
    const char* condition;
    bool expected;
  };
  const Case cases[] = {
      {day, kOpEqual, "15.3.2020", true},
      {day, kOpEqual, "15.03.2020", true},
      {day, kOpEqual, "  15.3.20  ", true},
      {dayAt10, kOpEqual, "15.3.2020", false},  // only 00:00:00 equals a day
      {dayAt10, kOpGreater, "15.3.2020", true},
      {dayAt10, kOpEqual, "15.3.2020 10:00", true},
      {dayAt10, kOpEqual, "15.3.2020 10:00:00", true},
      {dayAt10, kOpLess, "15.3.2020 10:00:01", true},
      {dayAt10, kOpEqual, "15.3.2020  10:00 ", true},
      {day, kOpNotEqual, "16.3.2020", true},
      {day, kOpLessEqual, "15.3.2020", true},
      {day, kOpGreaterEqual, "16.3.2020", false},
      {CDatum(2029, 1, 1), kOpEqual, "1.1.29", true},
      {CDatum(1930, 1, 1), kOpEqual, "1.1.30", true},
      {CDatum(1999, 12, 31), kOpEqual, "31.12.99", true},
      {CDatum(1850, 7, 1, 12, 0, 0), kOpGreater, "1.7.1850 11:59", true},
      {day, kOpNone, "15.3.2020", false},
      {day, kOpContains, "15.3.2020", false},
      // A missing date is earlier than every valid one; two missing are equal.
      {CDatum(), kOpLess, "1.1.2000", true},
      {CDatum(), kOpEqual, "1.1.2000", false},
      {Invalid(), kOpLess, "1.1.2000", true},
      {CDatum(), kOpEqual, "Weihnachten", true},
      {CDatum(), kOpEqual, "", true},
      {day, kOpGreater, "", true},
      {day, kOpEqual, "", false},
      // Texts that do not read as a date count as a missing reference.
      {day, kOpGreater, "31.4.2020", true},
      {day, kOpGreater, "15.3.202", true},
      {day, kOpGreater, "15.3.20201", true},
      {day, kOpGreater, "15/3/2020", true},
      {day, kOpGreater, "15.3.", true},
      {day, kOpGreater, "15.3.2020 25:00", true},
      {day, kOpGreater, "15.3.2020 10:0", true},
      {day, kOpGreater, "15.3.202010:00", true},
      {day, kOpGreater, "15.3.2020 10:00 x", true},
      {day, kOpGreater, "1.1.0099", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.Match(c.op, CStr(c.condition)), c.expected)
        << Text(c.date) << " op " << c.op << " '" << c.condition << "'";
  }
}

TEST(CDatum, WindowTests) {
  struct Case {
    CDatum date, from, to;
    bool yearly;
    bool expected;
  };
  const Case cases[] = {
      {CDatum(2009, 3, 1), CDatum(2009, 3, 1), CDatum(2009, 3, 31), false, true},
      {CDatum(2009, 3, 31, 12, 0, 0), CDatum(2009, 3, 1), CDatum(2009, 3, 31), false, false},
      {CDatum(2009, 3, 15), CDatum(), CDatum(2009, 3, 31), false, false},
      {CDatum(2009, 3, 15), CDatum(2009, 3, 1), Invalid(), false, false},
      {CDatum(), CDatum(2009, 3, 1), CDatum(2009, 3, 31), true, false},
      // Anniversaries.
      {CDatum(1980, 2, 29), CDatum(2009, 3, 1), CDatum(2009, 3, 31), true, true},
      {CDatum(1980, 2, 29), CDatum(2008, 2, 29), CDatum(2008, 2, 29), true, true},
      {CDatum(1980, 2, 28), CDatum(2009, 3, 1), CDatum(2009, 3, 31), true, false},
      {CDatum(1970, 1, 2), CDatum(2020, 12, 20), CDatum(2021, 1, 10), true, true},
      {CDatum(1970, 12, 24), CDatum(2020, 12, 20), CDatum(2021, 1, 10), true, true},
      {CDatum(1970, 12, 19), CDatum(2020, 12, 20), CDatum(2021, 1, 10), true, false},
      {CDatum(1970, 1, 11), CDatum(2020, 12, 20), CDatum(2021, 1, 10), true, false},
      {CDatum(1970, 6, 1), CDatum(2020, 12, 20), CDatum(2021, 1, 10), true, false},
      {CDatum(1970, 3, 1, 18, 0, 0), CDatum(2009, 3, 1), CDatum(2009, 3, 1, 12, 0, 0), true, false},
      {CDatum(1970, 6, 1), CDatum(1796, 1, 1), CDatum(2704, 12, 31), true, true},
      {CDatum(1970, 6, 1), CDatum(2009, 7, 1), CDatum(2009, 5, 1), true, false},
      {CDatum(1970, 6, 1), CDatum(2009, 6, 1), CDatum(), true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.IsInWindow(c.from, c.to, c.yearly), c.expected)
        << Text(c.date) << " in " << Text(c.from) << " .. " << Text(c.to);
  }
}

// The year range is tested on the value's seconds, without the calendar
// parts; it must agree with the year GetYear names: at the turn of a year,
// where the time of day rounds up into the next year, before 30 December 1899
// (where the time counts away from zero), at the calendar's edges and for
// years beyond them or ranges that are empty.
TEST(CDatum, YearRangeAgreesWithTheCalendarYear) {
  const double halfSecond = 0.5 / 86400.0;
  const double turns[] = {CDatum(100, 1, 1).GetValue(),  CDatum(101, 1, 1).GetValue(),
                          CDatum(1899, 1, 1).GetValue(), CDatum(1900, 1, 1).GetValue(),
                          CDatum(2026, 1, 1).GetValue(), CDatum(9999, 1, 1).GetValue(),
                          CDatum(9999, 12, 31).GetValue() + 1.0};
  const double offsets[] = {-1.0, -halfSecond * 1.001, -halfSecond, -halfSecond * 0.999, 0.0,
                            halfSecond, 1.0 - halfSecond, 0.5};
  const std::pair<int, int> ranges[] = {
      {INT_MIN, INT_MAX}, {99, 100},    {100, 100},   {101, 9999}, {1898, 1899}, {1899, 1899},
      {1900, 1900},       {2025, 2025}, {2026, 2026}, {2026, 2025}, {9999, 9999}, {9998, 10000},
      {10000, INT_MAX},   {INT_MIN, 99}};
  for (double turn : turns) {
    for (double offset : offsets) {
      for (double value : {turn + offset, turn - offset}) {
        const CDatum date = Raw(CDatum::kValid, value);
        const int year = date.GetYear();
        for (const auto& [from, to] : ranges) {
          EXPECT_EQ(date.IsYearInRange(from, to), year != -1 && year >= from && year <= to)
              << value << " in " << from << " .. " << to;
        }
      }
    }
  }
}

TEST(CDatum, YearlyWindowAgreesWithTheYearByYearTest) {
  const auto reference = [](const CDatum& date, const CDatum& from, const CDatum& to) {
    const int last = std::max(from.GetYear(), to.GetYear());
    for (int y = from.GetYear(); y <= last; ++y) {
      const CDatum anniversary = date.GetInYear(y);
      if (anniversary >= from && anniversary <= to) return true;
    }
    return false;
  };
  const std::vector<CDatum> dates = {
      CDatum(1980, 2, 29),           CDatum(1970, 1, 1), CDatum(1970, 12, 31, 23, 0, 0),
      CDatum(1965, 6, 15, 12, 0, 0), CDatum(1990, 3, 1), CDatum(2001, 2, 28)};
  std::vector<CDatum> bounds;
  for (int y : {2007, 2008, 2009}) {
    for (int m : {1, 2, 3, 6, 12}) {
      for (int d : {1, 28}) bounds.push_back(CDatum(y, m, d, m == 6 ? 12 : 0, 0, 0));
    }
    bounds.push_back(CDatum(y, 2, DaysInMonth(y, 2)));
    bounds.push_back(CDatum(y, 12, 31, 23, 59, 59));
  }
  for (const CDatum& date : dates) {
    for (const CDatum& from : bounds) {
      for (const CDatum& to : bounds) {
        ASSERT_EQ(date.IsInWindow(from, to, true), reference(date, from, to))
            << Text(date) << " in " << Text(from) << " .. " << Text(to);
      }
    }
  }
}

TEST(CDatum, MonthArithmetic) {
  struct Case {
    CDatum date;
    int months;
    const char* expected;
  };
  const Case cases[] = {
      {CDatum(2009, 1, 31), 1, "28.02.2009 00:00:00"},
      {CDatum(2008, 1, 31), 1, "29.02.2008 00:00:00"},
      {CDatum(2009, 3, 31), -1, "28.02.2009 00:00:00"},
      {CDatum(2008, 2, 29), 12, "28.02.2009 00:00:00"},
      {CDatum(2009, 3, 15, 8, 30, 5), -14, "15.01.2008 08:30:05"},
      {CDatum(2009, 11, 15), 2, "15.01.2010 00:00:00"},
      {CDatum(2009, 1, 15), -1, "15.12.2008 00:00:00"},
      {CDatum(2009, 12, 31), -12, "31.12.2008 00:00:00"},
      {CDatum(2009, 5, 31), 25, "30.06.2011 00:00:00"},
      {CDatum(2009, 5, 31), 0, "31.05.2009 00:00:00"},
      {CDatum(9999, 12, 1), 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.date.AddMonths(c.months)), c.expected) << Text(c.date) << " " << c.months;
  }
  EXPECT_EQ(CDatum().AddMonths(1).GetStatus(), CDatum::kInvalid);

  const CDatum date(2008, 2, 29, 13, 45, 10);
  EXPECT_EQ(Text(date.GetInYear(2009)), "01.03.2009 13:45:10");
  EXPECT_EQ(Text(date.GetInYear(2012)), "29.02.2012 13:45:10");
  EXPECT_EQ(Text(date.FirstOfMonth()), "01.02.2008 00:00:00");
  EXPECT_EQ(Text(date.LastOfMonth()), "29.02.2008 23:59:59");
  EXPECT_EQ(Text(date.GetDatePart()), "29.02.2008 00:00:00");
  EXPECT_EQ(date.GetDaysInMonth(), 29);

  CDatum timed = date;
  timed.SetTimeOfDay(7, 5, 0);
  EXPECT_EQ(Text(timed), "29.02.2008 07:05:00");
  CDatum null;
  null.SetTimeOfDay(7, 5, 0);
  EXPECT_TRUE(null.IsNull());
  EXPECT_TRUE(null.GetDatePart().IsNull());
}

TEST(CDatum, DaysInMonthAndMonthsBetween) {
  struct DaysCase {
    int year, month, days;
  };
  const DaysCase days[] = {{2009, 1, 31},  {2009, 2, 28}, {2008, 2, 29},  {1900, 2, 28},
                           {2000, 2, 29},  {2009, 4, 30}, {2009, 11, 30}, {2009, 12, 31},
                           {2009, 13, 31}, {2009, 0, 31}};
  for (const DaysCase& c : days)
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;

  struct Case {
    CDatum first, last;
    double expected;
  };
  const Case cases[] = {
      {CDatum(2009, 1, 1), CDatum(2009, 1, 31), 1.0},
      {CDatum(2009, 1, 15), CDatum(2009, 3, 10), 1.0 + 17.0 / 31.0 + 10.0 / 31.0},
      {CDatum(2009, 1, 1), CDatum(2009, 12, 31), 12.0},
      {CDatum(2009, 2, 10), CDatum(2009, 2, 10), 1.0 / 28.0},
      {CDatum(2009, 2, 10, 23, 0, 0), CDatum(2009, 2, 10, 1, 0, 0), 1.0 / 28.0},
      {CDatum(2009, 3, 10), CDatum(2009, 1, 15), 0.0},
      {CDatum(2008, 12, 1), CDatum(2009, 1, 31), 2.0},
      {CDatum(), CDatum(2009, 1, 31), 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MonthsBetween(c.first, c.last), c.expected, 1e-12)
        << Text(c.first) << " .. " << Text(c.last);
  }
}

TEST(CDatum, AgeAndZodiacSign) {
  struct AgeCase {
    CDatum born, on;
    int age;
  };
  const AgeCase ages[] = {
      {CDatum(2000, 5, 10), CDatum(2000, 5, 10), 0},
      {CDatum(1990, 5, 10), CDatum(2008, 5, 9), 17},
      {CDatum(1990, 5, 10), CDatum(2008, 5, 10), 18},
      {CDatum(2000, 2, 29), CDatum(2001, 2, 28), 0},
      {CDatum(2000, 2, 29), CDatum(2001, 3, 1), 1},
      {CDatum(1850, 12, 31), CDatum(1890, 12, 30), 39},
      {CDatum(2010, 1, 1), CDatum(2000, 1, 1), 0},
      {CDatum(2000, 1, 1), CDatum(), 0},
      {CDatum(), CDatum(2000, 1, 1), -1},
  };
  for (const AgeCase& c : ages)
    EXPECT_EQ(c.born.GetAge(c.on), c.age) << Text(c.born) << " on " << Text(c.on);

  struct SignCase {
    int month, day;
    const char* sign;
  };
  const SignCase signs[] = {
      {1, 1, "Steinbock"},   {1, 20, "Steinbock"},  {1, 21, "Wassermann"}, {2, 19, "Wassermann"},
      {2, 20, "Fische"},     {3, 21, "Widder"},     {4, 21, "Stier"},      {5, 21, "Zwillinge"},
      {6, 22, "Krebs"},      {7, 23, "Löwe"},       {8, 23, "Löwe"},       {8, 24, "Jungfrau"},
      {9, 24, "Waage"},      {10, 24, "Skorpion"},  {11, 23, "Schütze"},   {12, 21, "Schütze"},
      {12, 22, "Steinbock"}, {12, 31, "Steinbock"},
  };
  for (const SignCase& c : signs) {
    EXPECT_EQ(CDatum(1977, c.month, c.day).GetZodiacSign().ToUtf8(), c.sign)
        << c.month << "-" << c.day;
  }
  EXPECT_EQ(CDatum().GetZodiacSign().ToUtf8(), "");
}

TEST(CDatum, FormatWithTheProgramsOwnNames) {
  const CDatum date(2009, 3, 5, 14, 7, 9);  // a Thursday
  struct Case {
    CDatum date;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {date, "%d.%m.%Y", "05.03.2009"},
      {date, "%d.%m.%y %H:%M:%S", "05.03.09 14:07:09"},
      {date, "%A, %d. %B %Y", "Donnerstag, 05. März 2009"},
      {date, "%a %d. %b", "Do 05. Mär"},
      {date, "%j", "064"},
      {date, "%m%d", "0305"},
      {date, "100%% %Q %", "100% %Q %"},
      {CDatum(2001, 1, 1), "%A %a %B %b", "Montag Mo Jänner Jän"},
      {CDatum(2001, 1, 7), "%A %a", "Sonntag So"},
      {CDatum(2000, 12, 31), "%j %B %b", "366 Dezember Dez"},
      {CDatum(2000, 10, 14), "%A %b", "Samstag Okt"},
      {CDatum(850, 7, 1), "%Y %y", "0850 50"},
      {CDatum(), "%d.%m.%Y", ""},
      {Invalid(), "%d.%m.%Y", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.Format(c.format).ToUtf8(), c.expected) << c.format;
  // The formats' literal text is Windows-1252 in the overload taking a CStr.
  EXPECT_EQ(date.Format(CStr("%d. %B (März)")).ToUtf8(), "05. März (März)");
  EXPECT_EQ(date.GetDayOfWeek(), 5);
  EXPECT_EQ(date.GetDayOfYear(), 64);
}

TEST(CDatum, WeekOfTheYearStartsOnMonday) {
  // Days before the year's first Monday are week 00; a Monday starts a week.
  struct Case {
    CDatum date;
    const char* week;
  };
  const Case cases[] = {
      {CDatum(2000, 1, 1), "00"},    // Saturday
      {CDatum(2000, 1, 2), "00"},    // Sunday
      {CDatum(2000, 1, 3), "01"},    // first Monday
      {CDatum(2001, 1, 1), "01"},    // the year begins on a Monday
      {CDatum(2009, 3, 5), "09"},    // Thursday
      {CDatum(2000, 12, 31), "52"},  // Sunday, leap year
      {CDatum(2012, 12, 31), "53"},  // Monday, leap year
      {CDatum(1796, 1, 1), "00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.Format("%W").ToUtf8(), c.week) << c.date.Format("%d.%m.%Y").ToUtf8();
  }
  EXPECT_EQ(CDatum(2009, 3, 5).Format("KW %W/%Y").ToUtf8(), "KW 09/2009");
}

TEST(CDatum, DaysToAnotherDateRunOnAcrossTheEpoch) {
  // Before 30.12.1899 the stored value counts days backwards and the time
  // forwards; the difference must not.
  struct Case {
    CDatum from, to;
    double days;
  };
  const Case cases[] = {
      {CDatum(2009, 3, 1), CDatum(2009, 3, 15), 14.0},
      {CDatum(2009, 3, 15), CDatum(2009, 3, 1), -14.0},
      {CDatum(2009, 3, 1), CDatum(2009, 3, 1, 18, 0, 0), 0.75},
      {CDatum(1899, 12, 29, 6, 0, 0), CDatum(1899, 12, 31), 1.75},
      {CDatum(1899, 12, 28, 18, 0, 0), CDatum(1899, 12, 29, 6, 0, 0), 0.5},
      {CDatum(1796, 1, 1), CDatum(1797, 1, 1), 366.0},
      {CDatum(), CDatum(2009, 3, 1), 0.0},
      {CDatum(2009, 3, 1), Invalid(), 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.from.GetDaysTo(c.to), c.days, 1e-6) << Text(c.from) << " -> " << Text(c.to);
  }
}

class CDatumToday : public ::testing::Test {
 protected:
  void SetUp() override { CDatum::ResetClockCheck(); }
  void TearDown() override { CDatum::ResetClockCheck(); }
  TestPlatform platform;
};

TEST_F(CDatumToday, ReadsTheClock) {
  platform.clock.Set({2026, 1, 15, 10, 30, 45});
  EXPECT_EQ(Text(CDatum::GetToday(false)), "15.01.2026 10:30:45");
  EXPECT_EQ(Text(CDatum::GetToday(true)), "15.01.2026 00:00:00");
  EXPECT_TRUE(platform.prompts.Boxes().empty());

  // 16.03.1990, Fische, 35 years on 15.01.2026.
  EXPECT_EQ(CDatum(1990, 3, 16).FormatBirthday("%d.%m.%Y").ToUtf8(),
            "Freitag 16.03.1990 (Alter 35 / Sternzeichen Fische)");
  EXPECT_EQ(CDatum().FormatBirthday("%d.%m.%Y").ToUtf8(), "");
}

// A clock outside the accepted range gives an invalid date and asks nothing;
// once the program goes on with the first of 2001, that is today.
TEST_F(CDatumToday, AWrongClockGivesNoDateUntilTheFirstOf2001IsAccepted) {
  for (const LocalTime wrong : {LocalTime{2800, 1, 1, 9, 0, 0}, LocalTime{2026, 13, 1, 9, 0, 0},
                                LocalTime{1795, 12, 31, 23, 0, 0}}) {
    CDatum::ResetClockCheck();
    platform.clock.Set(wrong);
    EXPECT_FALSE(CDatum::GetToday(false).IsValid());
    EXPECT_FALSE(CDatum::GetToday(true).IsValid());
    CDatum::AcceptClockFallback();
    EXPECT_EQ(Text(CDatum::GetToday(false)), "01.01.2001 00:00:00");
    EXPECT_EQ(Text(CDatum::GetToday(true)), "01.01.2001 00:00:00");
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  // A clock that is right again is read as it is.
  platform.clock.Set({2026, 1, 15, 10, 30, 0});
  EXPECT_EQ(Text(CDatum::GetToday(true)), "15.01.2026 00:00:00");
}
