#include "lists/CColumnScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/FixedWidthMeasurer.h"

namespace {

// A measurer whose letters and digits have widths of their own.
FixedWidthMeasurer Measurer(int letter, int digit) {
  FixedWidthMeasurer measurer(letter);
  for (unsigned char c = '0'; c <= '9'; ++c) measurer.SetCharWidth(c, digit);
  return measurer;
}

TEST(ColumnScale, TheFactorIsTheWiderOfLettersAndDigitsOverTheReferenceFont) {
  struct Case {
    const char* font;
    int letter;
    int digit;
    double factor;
  };
  const Case cases[] = {
      {"the reference font", 6, 6, 1.0},
      {"a larger font", 8, 8, 8.0 / 6.0},
      {"wide digits", 6, 7, 7.0 / 6.0},
      {"wide letters", 9, 7, 9.0 / 6.0},
      {"a smaller font", 5, 5, 5.0 / 6.0},
  };
  for (const Case& c : cases) {
    const CColumnScale scale = CColumnScale::FromMeasurer(Measurer(c.letter, c.digit));
    EXPECT_DOUBLE_EQ(scale.GetFactor(), c.factor) << c.font;
  }
  // A letter or two of another width moves the average, not the whole factor.
  FixedWidthMeasurer oneWide(6);
  oneWide.SetCharWidth('W', 58);
  EXPECT_DOUBLE_EQ(CColumnScale::FromMeasurer(oneWide).GetFactor(), (51 * 6 + 58) / 52.0 / 6.0);
}

TEST(ColumnScale, WidthsGoToTheScreenAndBack) {
  const CColumnScale larger(7.0 / 6.0);
  EXPECT_EQ(larger.ToScreen(81), 95);  // 94.5 rounds up
  EXPECT_EQ(larger.ToScreen(0), 0);
  EXPECT_EQ(larger.ToReference(95), 81);
  EXPECT_EQ(larger.ToReference(100), 86);
  EXPECT_EQ(CColumnScale().ToScreen(81), 81);
  EXPECT_EQ(CColumnScale(2.0).ToScreen(-30), -60);
  // Not a usable factor: widths stay as they are.
  for (double bad : {0.0, -1.5, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(CColumnScale(bad).GetFactor(), 1.0) << bad;
  }
  // Beyond the range of int the width stops at its end.
  EXPECT_EQ(CColumnScale(3.0).ToScreen(std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
}

// A stored width that nobody changed is stored again unchanged, for every
// factor of 1 or more.
TEST(ColumnScale, AReferenceWidthSurvivesTheWayToTheScreenAndBack) {
  for (double factor : {1.0, 1.1, 7.0 / 6.0, 1.2667, 1.5, 2.0, 3.3}) {
    const CColumnScale scale(factor);
    for (int width = 0; width <= 4096; ++width) {
      ASSERT_EQ(scale.ToReference(scale.ToScreen(width)), width) << factor;
    }
  }
}

TEST(ColumnScale, TheSmallestReferenceWidthThatShowsAScreenWidth) {
  for (double factor : {1.0, 0.8, 7.0 / 6.0, 1.5, 2.5}) {
    const CColumnScale scale(factor);
    for (int shown = 0; shown <= 500; ++shown) {
      const int reference = scale.ReferenceAtLeast(shown);
      ASSERT_GE(scale.ToScreen(reference), shown) << factor << " " << shown;
      ASSERT_TRUE(reference == 0 || scale.ToScreen(reference - 1) < shown) << factor << " " << shown;
    }
  }
}

}  // namespace
