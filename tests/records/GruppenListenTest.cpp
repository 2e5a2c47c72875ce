#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestPlatform.h"
#include "records/CTermin.h"
#include "records/CTerminCardRow.h"
#include "records/CZielPlan.h"
#include "records/GruppenListen.h"
#include "records/RecordTemplates.h"

namespace {

CShortArray Numbers(std::initializer_list<short> values) {
  CShortArray numbers;
  for (short v : values) numbers.Add(v);
  return numbers;
}

CStringArrayEx Names(std::initializer_list<const char*> values) {
  CStringArrayEx names;
  for (const char* v : values) names.Add(CStr(v));
  return names;
}

std::vector<short> AsVector(const CShortArray& numbers) { return {numbers.begin(), numbers.end()}; }

std::vector<std::string> AsVector(const CStringArrayEx& names) {
  std::vector<std::string> texts;
  for (const CStr& name : names) texts.emplace_back(name.Bytes());
  return texts;
}

}  // namespace

TEST(GruppenListen, InsertKeepsNumbersAscendingAndNamesParallel) {
  struct Case {
    short number;
    bool inserted;
    std::vector<short> numbers;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {7, true, {2, 5, 7, 9}, {"Zwei", "Fünf", "Neu", "Neun"}},
      {5, false, {2, 5, 9}, {"Zwei", "Fünf", "Neun"}},
      {11, true, {2, 5, 9, 11}, {"Zwei", "Fünf", "Neun", "Neu"}},
      {1, true, {1, 2, 5, 9}, {"Neu", "Zwei", "Fünf", "Neun"}},
  };
  for (const Case& c : cases) {
    CShortArray numbers = Numbers({2, 5, 9});
    CStringArrayEx names = Names({"Zwei", "Fünf", "Neun"});
    EXPECT_EQ(InsertGruppeSorted(numbers, names, c.number, CStr("Neu")), c.inserted) << c.number;
    EXPECT_EQ(AsVector(numbers), c.numbers) << c.number;
    std::vector<std::string> expectedNames;
    for (const std::string& n : c.names) expectedNames.emplace_back(CStr(n.c_str()).Bytes());
    EXPECT_EQ(AsVector(names), expectedNames) << c.number;
  }

  CShortArray empty;
  CStringArrayEx noNames;
  EXPECT_TRUE(InsertGruppeSorted(empty, noNames, 4, CStr("Vier")));
  EXPECT_EQ(AsVector(empty), std::vector<short>{4});
  EXPECT_EQ(AsVector(noNames), std::vector<std::string>{"Vier"});
}

TEST(GruppenListen, RemoveTakesTheNumberAndItsName) {
  CShortArray numbers = Numbers({2, 5, 9});
  CStringArrayEx names = Names({"Zwei", "Fuenf", "Neun"});
  EXPECT_FALSE(RemoveGruppeFromLists(numbers, names, 7));
  EXPECT_EQ(numbers.GetSize(), 3);
  EXPECT_TRUE(RemoveGruppeFromLists(numbers, names, 5));
  EXPECT_EQ(AsVector(numbers), (std::vector<short>{2, 9}));
  EXPECT_EQ(AsVector(names), (std::vector<std::string>{"Zwei", "Neun"}));
}

// A name list shorter than the number list (a damaged record) is never read
// or written past its end, and a new entry still gets its name beside it.
TEST(GruppenListen, ShortNameListsStayInBounds) {
  CShortArray numbers = Numbers({2, 5, 9});
  CStringArrayEx names = Names({"Zwei"});
  EXPECT_TRUE(RemoveGruppeFromLists(numbers, names, 9));
  EXPECT_EQ(AsVector(names), std::vector<std::string>{"Zwei"});
  EXPECT_TRUE(InsertGruppeSorted(numbers, names, 7, CStr("Sieben")));
  EXPECT_EQ(AsVector(numbers), (std::vector<short>{2, 5, 7}));
  EXPECT_EQ(AsVector(names), (std::vector<std::string>{"Zwei", "", "Sieben"}));
}

TEST(GruppenListen, AppointmentsAndPlansAddAndRemoveGroups) {
  TestPlatform platform;
  CTermin termin;
  CZielPlan plan;
  for (short nr : {9, 2, 5}) {
    EXPECT_TRUE(termin.AddGruppe(nr, CStr::CStr_FromInt(nr, "G%d")));
    EXPECT_TRUE(plan.AddGruppe(nr, CStr::CStr_FromInt(nr, "G%d")));
  }
  EXPECT_FALSE(termin.AddGruppe(5, CStr("anders")));
  EXPECT_FALSE(plan.AddGruppe(5, CStr("anders")));
  EXPECT_EQ(AsVector(termin.GetGruppenNummern()), (std::vector<short>{2, 5, 9}));
  EXPECT_EQ(AsVector(plan.GetGruppenNamen()), (std::vector<std::string>{"G2", "G5", "G9"}));

  EXPECT_TRUE(termin.RemoveGruppe(2));
  EXPECT_FALSE(termin.RemoveGruppe(2));
  EXPECT_TRUE(plan.RemoveGruppe(9));
  EXPECT_EQ(AsVector(termin.GetGruppenNamen()), (std::vector<std::string>{"G5", "G9"}));
  EXPECT_EQ(AsVector(plan.GetGruppenNummern()), (std::vector<short>{2, 5}));
}

TEST(GruppenListen, RenumberingReplacesTheGroupInTheRecordsThatHoldIt) {
  TestPlatform platform;
  std::vector<CTermin> rows(4);
  rows[0].AddGruppe(3, CStr("Drei"));
  rows[0].AddGruppe(8, CStr("Acht"));
  rows[1].AddGruppe(4, CStr("Vier"));
  rows[2].AddGruppe(3, CStr("Drei"));
  rows[2].AddGruppe(6, CStr("Sechs"));  // already holds the new number
  rows[3].AddGruppe(3, CStr("Drei"));   // beyond the count: untouched

  EXPECT_TRUE(RenumberGruppeInRecords(rows, 3, short{3}, short{6}, CStr("Neu")));
  EXPECT_EQ(AsVector(rows[0].GetGruppenNummern()), (std::vector<short>{6, 8}));
  EXPECT_EQ(AsVector(rows[0].GetGruppenNamen()), (std::vector<std::string>{"Neu", "Acht"}));
  EXPECT_EQ(AsVector(rows[1].GetGruppenNummern()), std::vector<short>{4});
  EXPECT_EQ(AsVector(rows[2].GetGruppenNummern()), std::vector<short>{6});
  EXPECT_EQ(AsVector(rows[2].GetGruppenNamen()), std::vector<std::string>{"Sechs"});
  EXPECT_EQ(AsVector(rows[3].GetGruppenNummern()), std::vector<short>{3});
  EXPECT_FALSE(RenumberGruppeInRecords(rows, 3, short{3}, short{6}, CStr("Neu")));
  EXPECT_FALSE(RenumberGruppeInRecords(rows, 99, short{5}, short{6}, CStr("Neu")));

  std::vector<CZielPlan> plans(2);
  plans[1].AddGruppe(3, CStr("Drei"));
  EXPECT_TRUE(RenumberGruppeInRecords(plans, 2, short{3}, short{1}, CStr("Eins")));
  EXPECT_EQ(AsVector(plans[1].GetGruppenNamen()), std::vector<std::string>{"Eins"});
}

TEST(GruppenListen, PresentedGroupRowsAreFoundByTheirNumber) {
  std::vector<CTerminCardRow> rows(4);
  const short numbers[] = {1, 4, 17, 230};
  for (int i = 0; i < 4; ++i) rows[i].SetGruppenNr(numbers[i]);
  struct Case {
    short number;
    int index;
  };
  for (const Case& c : {Case{1, 0}, Case{17, 2}, Case{230, 3}, Case{5, -1}, Case{0, -1}}) {
    EXPECT_EQ(FindByShortKey(rows, 4, c.number, 0, 3), c.index) << c.number;
  }
  EXPECT_EQ(FindByShortKey(rows, 3, short{230}, 0, 3), -1);
}
