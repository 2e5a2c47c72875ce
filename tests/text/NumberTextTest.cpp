#include "text/NumberText.h"

#include <gtest/gtest.h>

#include "text/CStr.h"

TEST(NumberText, FormatsWithADecimalComma) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {12.5, "%.2f", "12,50"},     {-1234.567, "%.2f", "-1234,57"}, {0.25, "%+.1f", "+0,2"},
      {7, "%.0f", "7"},            {1.5, "%.1f %%", "1,5 %"},       {99.9, "%.2f EUR", "99,90 EUR"},
      {2.5, "Wert: %.1f.", "Wert: 2,5."},                            {1e6, "%.0f", "1000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format).Bytes(), c.expected) << c.format;
  }
}

TEST(NumberText, ParsesCommaOrPoint) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12,5", true, 12.5}, {"12.5", true, 12.5}, {" -3,25 ", true, -3.25}, {"+7", true, 7},
      {"0,", true, 0},      {",5", true, 0.5},    {"", false, 0},           {"-", false, 0},
      {"1,2,3", false, 0},  {"1.2,3", false, 0},  {"12a", false, 0},        {"1e5", false, 0},
      {"nan", false, 0},    {"inf", false, 0},
  };
  for (const Case& c : cases) {
    double value = -999;
    EXPECT_EQ(ParseNumber(c.text, value), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -999) << c.text;
  }
}

TEST(NumberText, ConditionTextsGiveTheirLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"7,7", 7.7},      {"7.7", 7.7},   {"  -12,5 EUR", -12.5}, {"abc", 0},
      {"", 0},           {"3,5,1", 3.5}, {"+2", 2},              {"1e5", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
}

TEST(NumberText, ZeroPadFillsToTheWidthButNeverCuts) {
  struct Case {
    int n;
    int width;
    const char* text;
  };
  const Case cases[] = {{1, 2, "01"}, {99, 2, "99"}, {100, 2, "100"}, {0, 2, "00"}, {7, 0, "7"}, {3, 4, "0003"}};
  for (const Case& c : cases) EXPECT_EQ(ZeroPad(c.n, c.width), c.text) << c.n << "/" << c.width;
}
