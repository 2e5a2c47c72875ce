#include "records/CDateWindow.h"

#include <gtest/gtest.h>

#include "text/Comparison.h"

namespace {
const CDatum kInvalid = CDatum::CDatum_FromParts(2009, 2, 30, 0, 0, 0);
}

TEST(CDateWindow, ValidityAndText) {
  struct Case {
    CDatum from, to;
    bool valid;
    const char* text;
  };
  const Case cases[] = {
      {CDatum(2009, 1, 1), CDatum(2009, 12, 31), true, "01.01.2009 bis 31.12.2009"},
      {CDatum(2009, 5, 1), CDatum(2009, 5, 1), true, "01.05.2009 bis 01.05.2009"},
      {CDatum(2009, 5, 2), CDatum(2009, 5, 1), false, ""},
      {CDatum(1796, 1, 1), CDatum(2704, 12, 31, 23, 59, 59), true, "01.01.1796 bis 31.12.2704"},
      {CDatum(1795, 12, 31), CDatum(2009, 5, 1), false, ""},
      {CDatum(2009, 5, 1), CDatum(2705, 1, 1), false, ""},
      {CDatum(), CDatum(2009, 5, 1), false, ""},
      {CDatum(2009, 5, 1), kInvalid, false, ""},
      {CDatum(), CDatum(), false, ""},
  };
  for (const Case& c : cases) {
    const CDateWindow window = CDateWindow::CDateWindow_FromTo(c.from, c.to);
    EXPECT_EQ(window.IsValid(), c.valid) << c.text;
    EXPECT_EQ(window.GetText("%d.%m.%Y").ToUtf8(), c.text);
  }
  const CDateWindow empty;
  EXPECT_TRUE(empty.From.IsNull());
  EXPECT_TRUE(empty.To.IsNull());
}

TEST(CDateWindow, CompareByFromThenToWithMissingDatesLast) {
  const CDateWindow a(CDatum(2009, 1, 1), CDatum(2009, 6, 30));
  const CDateWindow b(CDatum(2009, 1, 1), CDatum(2009, 12, 31));
  const CDateWindow c(CDatum(2009, 2, 1), CDatum(2009, 3, 1));
  const CDateWindow noTo(CDatum(2009, 1, 1), CDatum());
  const CDateWindow none;
  struct Case {
    CDateWindow x, y;
    int expected;
  };
  const Case cases[] = {
      {a, b, -1},    {b, c, -1},    {a, a, 0},       {b, noTo, -1},
      {noTo, c, -1}, {c, none, -1}, {none, none, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.x.Compare(k.y), k.expected);
    EXPECT_EQ(k.y.Compare(k.x), -k.expected);
  }
}

TEST(CDateWindow, MonthsAndMatchUseTheDates) {
  const CDateWindow window(CDatum(2009, 1, 15), CDatum(2009, 3, 10, 18, 0, 0));
  EXPECT_NEAR(window.GetMonths(), 1.0 + 17.0 / 31.0 + 10.0 / 31.0, 1e-12);
  EXPECT_DOUBLE_EQ(CDateWindow(CDatum(2009, 3, 10), CDatum(2009, 1, 15)).GetMonths(), 0.0);
  EXPECT_TRUE(window.Match(kOpEqual, CStr("15.1.2009")));
  EXPECT_FALSE(window.Match(kOpEqual, CStr("10.3.2009")));
  EXPECT_TRUE(window.Match(kOpLess, CStr("16.01.2009")));
  EXPECT_TRUE(CDateWindow().Match(kOpEqual, CStr("")));
}
