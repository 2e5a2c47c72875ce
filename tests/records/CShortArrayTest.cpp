#include "records/CShortArray.h"

#include <gtest/gtest.h>

#include <string>

#include "records/CArchive.h"
#include "text/Comparison.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

CShortArray List(std::initializer_list<short> values) {
  CShortArray list;
  for (short v : values) list.Add(v);
  return list;
}

TEST(CShortArray, ArchiveHoldsACountAndSixteenBitValues) {
  const std::string bytes = Bytes({0x03, 0, 0, 0, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80});
  CArchive out = CArchive::StoreToMemory();
  CShortArray list = List({1, -1, -32768});
  list.Serialize(out);
  EXPECT_EQ(out.GetBytes(), bytes);

  CShortArray loaded = List({7, 8, 9, 10});  // replaced, not appended to
  CArchive in = CArchive::LoadFromBytes(bytes);
  loaded.Serialize(in);
  EXPECT_EQ(loaded, list);

  CShortArray empty;
  CArchive emptyOut = CArchive::StoreToMemory();
  empty.Serialize(emptyOut);
  EXPECT_EQ(emptyOut.GetBytes(), Bytes({0, 0, 0, 0}));
}

TEST(CShortArray, NegativeOrOversizedCountIsDamage) {
  const std::string cases[] = {
      Bytes({0xFF, 0xFF, 0xFF, 0xFF}),              // -1
      Bytes({0x00, 0x00, 0x00, 0x80}),              // INT32_MIN
      Bytes({0x03, 0, 0, 0, 1, 0, 2, 0, 3}),        // one byte short
      Bytes({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 2, 0}),  // two billion values announced
  };
  for (const std::string& bytes : cases) {
    CShortArray list = List({5});
    CArchive in = CArchive::LoadFromBytes(bytes);
    try {
      list.Serialize(in);
      ADD_FAILURE() << "accepted a bad count";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.GetReason(), CArchiveException::Reason::kDamaged);
    }
  }
}

TEST(CShortArray, CompareOrdersEmptyListsLast) {
  struct Case {
    CShortArray a;
    CShortArray b;
    int expected;
  };
  const Case cases[] = {
      {List({1, 2}), List({1, 2, 0}), -1},
      {List({}), List({5}), 1},
      {List({5}), List({}), -1},
      {List({}), List({}), 0},
      {List({1, 3}), List({1, 2, 9}), 1},
      {List({-4}), List({2}), -1},
      {List({7, 8}), List({7, 8}), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Compare(c.b), c.expected) << c.a.Join().Bytes() << " / " << c.b.Join().Bytes();
  }
}

TEST(CShortArray, MatchAnyTestsEveryValueAgainstTheNumber) {
  struct Case {
    CShortArray list;
    int op;
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {List({3, 12}), kOpEqual, "12", true},
      {List({3, 12}), kOpEqual, " 12 Stück", true},
      {List({}), kOpEqual, "12", false},
      {List({}), kOpNotEqual, "12", false},
      {List({0, 4}), kOpEqual, "keine", true},  // no digits counts as 0
      {List({3, 12}), kOpGreater, "12", false},
      {List({3, 12}), kOpLess, "4", true},
      {List({3, 12}), kOpNone, "3", false},
      {List({3, 12}), kOpContains, "3", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.list.MatchAny(c.op, c.text), c.expected) << c.list.Join().Bytes() << " op " << c.op << " " << c.text;
  }
}

TEST(CShortArray, JoinSeparatesWithCommaAndBlank) {
  EXPECT_EQ(List({4, 17}).Join(), CStr("4, 17"));
  EXPECT_EQ(List({-3}).Join(), CStr("-3"));
  EXPECT_TRUE(List({}).Join().IsEmpty());
}

TEST(CShortArray, CopiesAreIndependent) {
  CShortArray a = List({1, 2});
  CShortArray b(a);
  CShortArray c(0, 10);
  c = a;
  a.Add(3);
  EXPECT_EQ(b, List({1, 2}));
  EXPECT_EQ(c, List({1, 2}));
}

}  // namespace
