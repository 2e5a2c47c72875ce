#include "text/Cp1252.h"

#include <gtest/gtest.h>

#include "text/CStr.h"

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  bool lossy = false;
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all), &lossy), all);
  EXPECT_FALSE(lossy);
}

TEST(Cp1252, MapsTheHighControlRangeAsWindowsDoes) {
  struct Case {
    unsigned char byte;
    char32_t unicode;
  };
  const Case cases[] = {
      {0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0x84, 0x201E}, {0x93, 0x201C},
      {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
      {0xE4, 0x00E4}, {0xDF, 0x00DF}, {'A', 'A'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252::ToUnicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(cp1252::FromUnicode(c.unicode), c.byte) << int(c.byte);
  }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeAQuestionMark) {
  bool lossy = false;
  EXPECT_EQ(cp1252::FromUtf8("a\xE2\x82\xAC\xE2\x80\x8B" "b", &lossy), "a\x80?b");  // euro, zero-width space
  EXPECT_TRUE(lossy);
  EXPECT_EQ(cp1252::FromUnicode(0x0080), -1);  // C1 control that 0x80 does not mean
  EXPECT_EQ(cp1252::FromUnicode(0x4E2D), -1);
}

TEST(Cp1252, InvalidUtf8BytesAreKept) {
  EXPECT_EQ(cp1252::FromUtf8("\xE4x"), "\xE4x");
  EXPECT_EQ(cp1252::FromUtf8("\xC3"), "\xC3");
}

TEST(Cp1252, LiteralHelperTurnsSourceTextIntoCodePageBytes) {
  EXPECT_EQ(CStr("Jänner").Bytes(), "J\xE4nner");
  EXPECT_EQ("Größer"_c.Bytes(), "Gr\xF6\xDF" "er");
  EXPECT_EQ(CStr("€").Bytes(), "\x80");
  EXPECT_EQ(CStr::FromBytes("J\xE4nner").ToUtf8(), "Jänner");
}

TEST(Cp1252, CaseFoldingFollowsTheFixedTable) {
  struct Case {
    unsigned char upper;
    unsigned char lower;
  };
  const Case pairs[] = {{'A', 'a'}, {'Z', 'z'}, {0xC0, 0xE0}, {0xC4, 0xE4}, {0xD6, 0xF6},
                        {0xDC, 0xFC}, {0xDE, 0xFE}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E},
                        {0x9F, 0xFF}};
  for (const Case& c : pairs) {
    EXPECT_EQ(cp1252::FoldLower(c.upper), c.lower) << int(c.upper);
    EXPECT_EQ(cp1252::FoldUpper(c.lower), c.upper) << int(c.lower);
  }
  const unsigned char unchanged[] = {0xD7, 0xF7, 0xDF, 0xB5, '1', '@', 0x80};
  for (unsigned char b : unchanged) {
    EXPECT_EQ(cp1252::FoldLower(b), b) << int(b);
    EXPECT_EQ(cp1252::FoldUpper(b), b) << int(b);
  }
}
