#include <gtest/gtest.h>

#include "platform/FixedWidthMeasurer.h"
#include "text/CStr.h"
#include "text/CStringArrayEx.h"

namespace {

// Every character is 10 units wide.
const FixedWidthMeasurer kTen(10);

CStr Wrap(const char* text, int width, int margin = 0) {
  CStr out;
  CStr(text).WordWrap(kTen, width, margin, out);
  return out;
}

CStr Ellipsize(const char* text, int width, int margin = 0) {
  CStr out;
  CStr(text).Ellipsize(kTen, width, margin, out);
  return out;
}

}  // namespace

TEST(CStrLayout, FittingLengthFindsTheLongestPrefixThatFits) {
  struct Case {
    int width;
    int average;
    int expected;
  };
  // "abcdefghij" is 100 wide; a prefix of n characters is 10 * n.
  const Case cases[] = {
      {35, 10, 3},  // estimate 3 fits, 4 does not
      {40, 10, 4},  // exactly 4 characters: not greater than the width
      {35, 3, 3},   // estimate 11 is too wide, search down
      {35, 50, 3},  // estimate 0, search up
      {0, 10, 0},
      {35, 0, 3},   // an average of 0 counts as 1
      {35, -5, 3},
  };
  for (const Case& c : cases) {
    FixedWidthMeasurer measurer(10);
    measurer.SetAverage(c.average);
    EXPECT_EQ(CStr("abcdefghij").GetFittingLength(measurer, c.width), c.expected)
        << "width " << c.width << " average " << c.average;
  }
  // Never searches past the text, even when it is called for a text that fits.
  EXPECT_EQ(CStr("abc").GetFittingLength(kTen, 1000), 3);
}

TEST(CStrLayout, BreakPositionEndsBeforeABlankOrCutsALongWord) {
  EXPECT_EQ(CStr("eins zwei drei").GetBreakPosition(kTen, 140), 14);  // fits whole
  EXPECT_EQ(CStr("eins zwei drei").GetBreakPosition(kTen, 100), 9);   // "eins zwei"
  EXPECT_EQ(CStr("eins zwei drei").GetBreakPosition(kTen, 50), 4);    // "eins"
  EXPECT_EQ(CStr("Schönheitspflege").GetBreakPosition(kTen, 55), 5);  // no blank: cut inside
}

TEST(CStrLayout, EllipsizeShortensWithThreeDots) {
  EXPECT_EQ(Ellipsize("Pelk", 40).Bytes(), "Pelk");              // fits
  EXPECT_EQ(Ellipsize("Kosmetik", 60).Bytes(), "Kos...");        // 30 for the dots, 3 letters
  EXPECT_EQ(Ellipsize("Kosmetik", 100, 40).Bytes(), "Kos...");   // margin taken off
  EXPECT_EQ(Ellipsize("Kosmetik", 30).Bytes(), "...");           // no room beside the dots
  EXPECT_EQ(Ellipsize("Kosmetik", 20, 20).Bytes(), "...");       // width not above the margin
  EXPECT_EQ(Ellipsize("", 0, 10).Bytes(), "");                   // empty stays empty
}

TEST(CStrLayout, WordWrapBreaksLinesAtBlanks) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  const Case cases[] = {
      {"eins zwei drei", 100, "eins zwei\ndrei"},
      {"eins zwei drei", 1000, "eins zwei drei"},
      {"Schönheitspflege", 50, "Schön\nheits\npfleg\ne"},  // a word wider than the line
      {"eins\n\n\nzwei", 100, "eins\n\n\nzwei"},             // two empty lines kept
      {"eins\r\nzwei\n\n\n", 100, "eins\nzwei"},             // trailing blank lines go
      {"  eins zwei", 60, "  eins\nzwei"},                   // leading blanks of a first piece stay
      {"ab cd", 5, "a\nb\nc\nd"},                            // narrower than a character
      {"ab", 0, "a\nb"},
      {"", 100, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wrap(c.text, c.width).ToUtf8(), c.expected) << c.text << " in " << c.width;
  }
  EXPECT_EQ(Wrap("eins zwei drei", 130, 30).Bytes(), "eins zwei\ndrei");
}

TEST(CStrLayout, SplitLinesDropsLineEndsAndKeepsEmptyLines) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {""}},
      {"eins\r\nzwei\n", {"eins", "zwei"}},
      {"eins\n\nzwei", {"eins", "", "zwei"}},
      {"  eingerückt  \n", {"  einger\xFC" "ckt"}},
  };
  for (const Case& c : cases) {
    CStringArrayEx lines;
    lines.push_back(CStr("alt"));
    CStr(c.text).SplitLines(lines);
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].Bytes(), c.lines[i]);
  }
}

TEST(CStrLayout, MaxTextWidthOfSeveralTexts) {
  const CStr texts[] = {CStr("ab"), CStr("abcd"), CStr("")};
  EXPECT_EQ(MaxTextWidth(kTen, texts, 3), 40);
  EXPECT_EQ(MaxTextWidth(kTen, texts, 0), 0);
  EXPECT_EQ(MaxTextWidth(kTen, texts, -1), 0);
}
