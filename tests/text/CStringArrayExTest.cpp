#include "text/CStringArrayEx.h"

#include <gtest/gtest.h>

#include "text/Comparison.h"

namespace {

CStringArrayEx List(std::initializer_list<const char*> values) {
  CStringArrayEx list;
  for (const char* v : values) list.Add(CStr(v));
  return list;
}

TEST(CStringArrayEx, CompareUsesTheJoinedTextsAndPutsEmptyListsLast) {
  struct Case {
    CStringArrayEx a;
    CStringArrayEx b;
    int expected;
  };
  const Case cases[] = {
      {List({}), List({"a"}), 1},
      {List({"a"}), List({}), -1},
      {List({}), List({}), 0},
      {List({"Äpfel"}), List({"äpfel"}), 0},  // case folded by the code page table
      {List({"a", "b"}), List({"a"}), 1},
      {List({"Birne"}), List({"apfel", "zitrone"}), 1},
      {List({""}), List({"x"}), 1},  // an empty joined text sorts last
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Compare(c.b), c.expected) << c.a.Join().ToUtf8() << " / " << c.b.Join().ToUtf8();
  }
}

TEST(CStringArrayEx, MatchAnyTestsEveryText) {
  const CStringArrayEx list = List({"Creme", "Öl"});
  EXPECT_TRUE(list.MatchAny(kOpEqual, "öl"));
  EXPECT_FALSE(list.MatchAny(kOpEqual, "Seife"));
  EXPECT_TRUE(list.MatchAny(kOpGreater, "D"));
  EXPECT_FALSE(list.MatchAny(kOpNone, "Creme"));
  EXPECT_FALSE(List({}).MatchAny(kOpNotEqual, "x"));
}

TEST(CStringArrayEx, JoinKeepsEveryByte) {
  CStringArrayEx list = List({"Jänner", ""});
  list.Add(CStr::FromBytes(std::string("a\0b", 3)));
  EXPECT_EQ(list.Join().Bytes(), std::string("J\xE4nner, , a\0b", 13));
  EXPECT_TRUE(List({}).Join().IsEmpty());
}

}  // namespace
