#include "lists/CColumnScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "lists/ReferenceFontMeasurer.h"
#include "platform/FixedWidthMeasurer.h"
#include "text/CStr.h"

namespace {

// A font that measures as the reference font, every width times the scale,
// except the characters given widths of their own.
struct Width {
  char c;
  int width;
};

FixedWidthMeasurer Font(int scale, std::initializer_list<Width> own = {}) {
  FixedWidthMeasurer measurer;
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    measurer.SetCharWidth(byte, ReferenceFontMeasurer::CharWidth(byte) * scale);
  }
  for (const Width& w : own) measurer.SetCharWidth(static_cast<unsigned char>(w.c), w.width);
  return measurer;
}

// The factor is the largest ratio over the kinds of text the columns hold,
// so that a wide sign or bracket widens every column as much as its figures
// need, not by its share of an average character.
TEST(ColumnScale, TheFactorCoversTheWidestKindOfTextOverTheReferenceFont) {
  struct Case {
    const char* font;
    FixedWidthMeasurer measurer;
    double factor;
  };
  const Case cases[] = {
      {"the reference font", Font(1), 1.0},
      {"twice its size", Font(2), 2.0},
      // One letter 52 pixels wider makes the average of the 52 letters 7.
      {"a wide letter", Font(1, {{'e', 6 + 52}}), 7.0 / 6.0},
      {"wide digits", Font(1, {{'0', 7}, {'1', 7}, {'2', 7}, {'3', 7}, {'4', 7}, {'5', 7}, {'6', 7},
                               {'7', 7}, {'8', 7}, {'9', 7}}),
       7.0 / 6.0},
      // "31.12.2026": 8 digits and 2 points of 3.
      {"wide points", Font(1, {{'.', 8}}), (8 * 6 + 2 * 8) / 54.0},
      // "+12345,67 [€]" is 66 pixels wide in the reference font, "+16566,7 [%]" 63.
      {"wide brackets", Font(1, {{'[', 9}, {']', 9}}), (63 + 12) / 63.0},
      {"a wide plus", Font(1, {{'+', 16}}), (63 + 10) / 63.0},
      {"a wide percent sign", Font(1, {{'%', 15}}), (63 + 6) / 63.0},
      // "-1404000,00": 9 digits, a comma of 3 and a minus of 4.
      {"a wide minus", Font(1, {{'-', 14}}), (61 + 10) / 61.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CColumnScale::FromMeasurer(c.measurer).GetFactor(), c.factor) << c.font;
  }
  EXPECT_DOUBLE_EQ(CColumnScale::FromMeasurer(ReferenceFontMeasurer()).GetFactor(), 1.0);
}

// A cell on screen may take more room beside its text than the layouts leave
// (5 reference pixels): the factor then grows until the narrowest figure
// with that room fits its width scaled, the date of 54 pixels, which has the
// most to gain; a font wide enough gives the room already.
TEST(ColumnScale, TheFactorGivesEveryFigureTheRoomOfItsCell) {
  struct Case {
    const char* font;
    FixedWidthMeasurer measurer;
    int cellRoom;
    double factor;
  };
  const Case cases[] = {
      {"the reference room", Font(1), CColumnScale::kReferenceCellRoom, 1.0},
      {"less room", Font(1), 2, 1.0},
      {"more room", Font(1), 12, (54 + 12) / (54.0 + 5)},
      {"twice the size, its room within", Font(2), 10, 2.0},
      {"twice the size, more room", Font(2), 13, (2 * 54 + 13) / (54.0 + 5)},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CColumnScale::FromMeasurer(c.measurer, c.cellRoom).GetFactor(), c.factor)
        << c.font;
  }
}

// The reference font's widths of what the lists show.
TEST(ColumnScale, TheReferenceFontMeasuresFiguresByItsCharacters) {
  const ReferenceFontMeasurer reference;
  EXPECT_EQ(reference.TextExtent(CStr("14.12.2026")), 54);
  EXPECT_EQ(reference.TextExtent(CStr("+12345,67 [€]")), 66);
  EXPECT_EQ(reference.TextExtent(CStr("-2,5 [%]")), 4 + 6 + 3 + 6 + 3 + 3 + 9 + 3);
  EXPECT_EQ(reference.TextExtent(CStr("Umsatz")), 36);
  EXPECT_EQ(reference.TextExtent(CStr()), 0);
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
