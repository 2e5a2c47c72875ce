#include "records/RecordFields.h"

#include <gtest/gtest.h>

#include <array>

#include "text/Comparison.h"
#include "records/GlobalConstants.h"
#include "records/Rounding.h"

namespace {

// A small record with one field of most kinds, and one custom field.
struct Sample {
  std::int32_t number = 0;
  std::int32_t partner = 0;
  std::int32_t status = 0;
  std::int8_t salutation = 2;
  std::int8_t secret = 0;
  CStr name;
  CDatum birthday;
  double turnover = 0;
  double increase = 0;
  float share = 0;
  CShortArray groups;
  std::int32_t custom = 0;

  static std::span<const FieldDef<Sample>> FieldDefs() {
    static const std::array<FieldDef<Sample>, 13> defs = {{
        {FieldKind::None},
        {FieldKind::Number, &Sample::number},
        {FieldKind::OptionalNumber, &Sample::partner},
        {FieldKind::StatusFlag, &Sample::status,
         FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
        {FieldKind::Salutation, &Sample::salutation},
        {FieldKind::YesNo, &Sample::secret},
        {FieldKind::Text, &Sample::name},
        {FieldKind::Anniversary, &Sample::birthday},
        {FieldKind::Amount, &Sample::turnover},
        {FieldKind::Increase, &Sample::increase},
        {FieldKind::Share, &Sample::share},
        {FieldKind::NumberList, &Sample::groups},
        {FieldKind::Custom},
    }};
    return defs;
  }
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  CStr CustomFieldText(int) const { return custom < 0 ? CStr() : CStr::CStr_FromInt(custom, "%d"); }
  int CustomCompare(const Sample& other, int) const { return CompareInt(custom, other.custom); }
  bool CustomMatch(int, int op, const CStr& text) const { return MatchInt(custom, op, TextToInt(text.Bytes())); }
};

Sample Filled() {
  Sample s;
  s.number = 10517;
  s.partner = 0;
  s.status = 2;
  s.salutation = 0;
  s.secret = 1;
  s.name = CStr("Müller");
  s.birthday = CDatum(1961, 5, 3);
  s.turnover = 1234.5;
  s.increase = kIncreaseMarker;
  s.share = 7.7f;
  s.groups.push_back(4);
  s.groups.push_back(17);
  s.custom = -1;
  return s;
}

}  // namespace

TEST(RecordFields, DisplayTextsByKind) {
  const Sample s = Filled();
  const char* expected[] = {"", "10517", "", "Stammkunde", "Frau", "Ja", "Müller",
                            "03. Mai. 1961", "1234,50", "++", "7,7", "4, 17", ""};
  for (int field = 0; field < 13; ++field) {
    EXPECT_EQ(FieldTextOf(s, field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_EQ(FieldTextOf(s, 13).Bytes(), "");
  EXPECT_EQ(FieldTextOf(s, -1).Bytes(), "");

  Sample odd;
  odd.status = 3;       // no single flag
  odd.salutation = 7;   // outside the table
  odd.secret = 5;       // neither 0 nor 1
  odd.increase = -2.26;
  EXPECT_EQ(FieldTextOf(odd, 3).Bytes(), "");
  EXPECT_EQ(FieldTextOf(odd, 4).Bytes(), "");
  EXPECT_EQ(FieldTextOf(odd, 5).Bytes(), "Ja");
  EXPECT_EQ(FieldTextOf(odd, 9).Bytes(), "-2,3");
}

TEST(RecordFields, EmptyValuesSortLastAndTheMarkerAboveEveryIncrease) {
  const Sample filled = Filled();
  const Sample empty;
  EXPECT_EQ(CompareFieldOf(filled, empty, 6), -1);   // empty text last
  EXPECT_EQ(CompareFieldOf(empty, filled, 7), 1);    // missing date last
  EXPECT_EQ(CompareFieldOf(empty, filled, 11), 1);   // empty list last
  EXPECT_EQ(CompareFieldOf(filled, empty, 9), 1);    // "++" above 0
  EXPECT_EQ(CompareFieldOf(filled, empty, 12), -1);  // custom field
  EXPECT_EQ(CompareFieldOf(filled, empty, 0), 0);
  EXPECT_EQ(CompareFieldOf(filled, empty, 40), 0);
}

TEST(RecordFields, ConditionsByKind) {
  const Sample s = Filled();
  struct Case {
    int field;
    int op;
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {0, kOpNone, "", true},            // the row column always holds
      {40, kOpEqual, "", false},         // unknown field
      {1, kOpEqual, "10517", true},
      {1, kOpGreater, "10000 Kunden", true},
      {2, kOpEqual, "", true},           // no partner: a condition on 0
      {3, kOpEqual, "stammkunde", true}, // the status name as text
      {3, kOpEqual, "2", false},
      {4, kOpEqual, "FRAU", true},
      {5, kOpEqual, "ja", true},
      {5, kOpEqual, "x", false},
      {6, kOpEqual, "müller", true},
      {7, kOpEqual, "3.5.1961", true},
      {8, kOpGreaterEqual, "1234,5", true},
      {8, kOpLess, "1234.5", false},
      {10, kOpEqual, "7,7", true},       // narrowed to 32 bits
      {11, kOpEqual, "17", true},
      {11, kOpEqual, "5", false},
      {12, kOpLess, "0", true},
      {6, kOpContains, "ü", false},      // "contains" belongs to the list search
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesConditionOf(s, c.field, c.op, CStr(c.text)), c.expected)
        << "field " << c.field << " op " << c.op << " " << c.text;
  }
}

TEST(RecordFields, EqualityByTextsStopsAtTheFirstDifference) {
  Sample a = Filled();
  Sample b = Filled();
  EXPECT_TRUE(FieldTextsEqual(a, b));
  b.turnover = 1234.501;  // the same text
  EXPECT_TRUE(FieldTextsEqual(a, b));
  b.name = CStr("MÜLLER");
  EXPECT_FALSE(FieldTextsEqual(a, b));
}

TEST(RecordFields, FlagHelpers) {
  EXPECT_EQ(FlagToIndex(1, 14), 0);
  EXPECT_EQ(FlagToIndex(8192, 14), 13);
  EXPECT_EQ(FlagToIndex(16384, 14), -1);
  EXPECT_EQ(FlagToIndex(0, 14), -1);
  EXPECT_EQ(FlagToIndex(3, 14), -1);
  EXPECT_EQ(FlagToIndex(-2147483647 - 1, 32), -1);
  EXPECT_TRUE(IsYesText(CStr("Ja")));
  EXPECT_TRUE(IsYesText(CStr("1")));
  EXPECT_FALSE(IsYesText(CStr("")));
  EXPECT_FALSE(IsYesText(CStr("nein")));
  EXPECT_EQ(FormatDoubleOr(12.26, "%.1f", kIncreaseMarker, CStr("++")).Bytes(), "12,3");
}
