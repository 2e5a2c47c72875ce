#include <gtest/gtest.h>

#include "text/CStr.h"
#include "text/Comparison.h"

TEST(CStrCompare, EmptyTextsSortLastAndCaseIsIgnored) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"", "", 0},
      {"", "a", 1},
      {"a", "", -1},
      {"Meier", "meier", 0},
      {"ÄRGER", "ärger", 0},
      {"zebra", "äpfel", -1},  // a-umlaut (0xE4) sorts after "z"
      {"äpfel", "zebra", 1},
      {"Abc", "abd", -1},
      {"ab", "abc", -1},
      {"Šimon", "šimon", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStr(c.a).CompareEmptyLast(CStr(c.b)), c.expected) << c.a << " / " << c.b;
  }
}

TEST(CStrCompare, TextsKeepEveryByteIncludingZero) {
  const CStr withZero = CStr::FromBytes(std::string_view("a\0b", 3));
  EXPECT_EQ(withZero.GetLength(), 3);
  const CStr copy = CStr::CStr_FromString(withZero);
  EXPECT_EQ(copy, withZero);
  EXPECT_NE(copy.c_str(), withZero.c_str());
  CStr assigned;
  assigned.AssignCopy(withZero);
  EXPECT_EQ(assigned.Bytes(), std::string("a\0b", 3));
  EXPECT_EQ(withZero.CompareEmptyLast(CStr("a")), 1);
}

TEST(CStrCompare, MatchTestsTheCaseInsensitiveOrderByOperator) {
  struct Case {
    const char* text;
    int op;
    const char* reference;
    bool expected;
  };
  const Case cases[] = {
      {"Müller", kOpEqual, "MÜLLER", true},
      {"Müller", kOpNotEqual, "MÜLLER", false},
      {"Berger", kOpLess, "Huber", true},
      {"Berger", kOpLessEqual, "berger", true},
      {"Berger", kOpGreater, "Huber", false},
      {"Huber", kOpGreaterEqual, "Berger", true},
      {"", kOpLess, "a", true},  // an empty text is less than any other here
      {"", kOpEqual, "", true},
      {"abc", kOpNone, "abc", false},
      {"abc", kOpContains, "b", false},
      {"abc", 8, "abc", false},
      {"abc", -1, "abc", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStr(c.text).Match(c.op, CStr(c.reference)), c.expected)
        << c.text << " op " << c.op << " " << c.reference;
  }
}

TEST(CStrCompare, MailAddressSyntax) {
  struct Case {
    const char* address;
    bool valid;
  };
  const Case cases[] = {
      {"anna@beispiel.at", true},
      {"a@b.c", true},
      {"a.b@c.de", true},
      {"@beispiel.at", false},         // at sign first
      {"anna@@beispiel.at", false},    // two at signs
      {"an@na@beispiel.at", false},
      {"anna.huber@at", false},        // last dot before the at sign
      {"anna@.at", false},             // dot right after the at sign
      {"anna@beispiel.", false},       // dot last
      {"anna@beispiel", false},        // no dot
      {"anna @beispiel.at", false},    // blank
      {"jürgen@beispiel.at", false},   // letter with a diacritic
      {"anna@beispiel.at\x7F", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CStr(c.address).IsValidMailAddress(), c.valid) << c.address;
  }
}

TEST(CStrCompare, NumbersFormattedForConstruction) {
  EXPECT_EQ(CStr::CStr_FromInt(42, "%d").Bytes(), "42");
  EXPECT_EQ(CStr::CStr_FromInt(-3, "%+d").Bytes(), "-3");
  EXPECT_EQ(CStr::CStr_FromInt(3, "%+d").Bytes(), "+3");
  EXPECT_EQ(CStr::CStr_FromDouble(12.5, "%.2f").Bytes(), "12,50");
  EXPECT_EQ(CStr::CStr_FromDouble(-0.25, "%+.1f").Bytes(), "-0,2");
  EXPECT_EQ(CStr::CStr_FromDouble(3.0, "%f").Bytes(), "3,000000");
}

TEST(CStrCompare, SubstringsAndTrimmingStayInBounds) {
  const CStr text("  Pelk \r\n");
  CStr trimmed = text;
  EXPECT_EQ(trimmed.Trim().Bytes(), "Pelk");
  EXPECT_EQ(text.Left(-2).Bytes(), "");
  EXPECT_EQ(text.Left(100), text);
  EXPECT_EQ(text.Mid(2, 4).Bytes(), "Pelk");
  EXPECT_EQ(text.Mid(50).Bytes(), "");
  EXPECT_EQ(text.Right(2).Bytes(), "\r\n");
  EXPECT_EQ(text.Find('P', 99), -1);
  EXPECT_TRUE(CStr("Schönheit").ContainsNoCase(CStr("HEIT")));
  EXPECT_FALSE(CStr("Pflege").ContainsNoCase(CStr("creme")));
  struct Case {
    const char* text;
    const char* part;
    bool contained;
  };
  for (const Case& c : {Case{"", "", true}, Case{"Serum", "", true}, Case{"", "a", false},
                        Case{"ÄPFEL", "äpf", true}, Case{"aaab", "AAB", true},
                        Case{"Gel", "Gelee", false}, Case{"Straße", "SSE", false}}) {
    EXPECT_EQ(CStr(c.text).ContainsNoCase(CStr(c.part)), c.contained) << c.text << " / " << c.part;
  }
}
