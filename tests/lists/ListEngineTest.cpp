#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ListSampleData.h"
#include "RecordBuilders.h"
#include "lists/CColumnLayout.h"
#include "lists/CListDocument.h"
#include "lists/ListEngine.h"
#include "platform/TestPlatform.h"

namespace {

using list_engine::BuildList;
using list_engine::MoveMarkedRows;
using list_engine::RemoveMarkedRows;
using test_records::Gruppe;

// Groups 1 .. 5, by number.
std::vector<CGruppe> FiveGroups() {
  return {Gruppe({.nr = 1, .name = "Pflege", .status = 1}),
          Gruppe({.nr = 2, .name = "Duft", .status = 1}),
          Gruppe({.nr = 3, .name = "Farbe", .status = 1}),
          Gruppe({.nr = 4, .name = "Aroma", .status = 1}),
          Gruppe({.nr = 5, .name = "Seife", .status = 1})};
}

std::vector<int> Numbers(const std::vector<CGruppe>& rows, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i)
    numbers.push_back(rows[static_cast<std::size_t>(i)].GetGruppenNr());
  return numbers;
}

const CSortKeys kByNumber(1, 0, 0, 1, 1, 1);
const CSortKeys kByName(2, 0, 0, 1, 1, 1);

// ---- rebuilding

// The marked range is found again by its two end records: after a re-sort
// it runs between their new rows (swapped when their order changed); a
// record whose texts changed is not found, and a side without a row takes
// the other side's row.
TEST(ListEngineTest, RebuildFindsTheCurrentRowAndTheMarkedRangeAgainByRecord) {
  struct Case {
    const char* name;
    ListState old;
    std::optional<std::vector<CGruppe>> fetched;  // none: keep the rows
    CSortKeys keys;
    std::vector<int> order;
    ListState expected;
  };
  std::vector<CGruppe> edited = FiveGroups();
  edited[1].SetName(CStr("Duftöl"));
  std::vector<CGruppe> endEdited = FiveGroups();
  endEdited[3].SetStatus(2);
  std::vector<CGruppe> bothEdited = edited;
  bothEdited[3].SetStatus(2);
  std::vector<CGruppe> withoutFour = FiveGroups();
  withoutFour.erase(withoutFour.begin() + 3);
  std::vector<CGruppe> withDefault = FiveGroups();
  withDefault.push_back(CGruppe());
  std::vector<CGruppe> twice = FiveGroups();
  twice.push_back(Gruppe({.nr = 2, .name = "Duft", .status = 1}));
  const Case cases[] = {
      {"re-sort, range keeps its order",
       {5, 1, 2},
       std::nullopt,
       kByName,
       {4, 2, 3, 1, 5},
       {5, 1, 2}},
      {"re-sort, range swapped", {5, 0, 1}, std::nullopt, kByName, {4, 2, 3, 1, 5}, {5, 1, 3}},
      {"re-sort, range shrinks", {5, 0, 4}, std::nullopt, kByName, {4, 2, 3, 1, 5}, {5, 3, 4}},
      {"fetch, current record edited", {5, 1, 3}, edited, kByNumber, {1, 2, 3, 4, 5}, {5, 3, 3}},
      {"fetch, end record edited", {5, 1, 3}, endEdited, kByNumber, {1, 2, 3, 4, 5}, {5, 1, 1}},
      {"fetch, both edited", {5, 1, 3}, bothEdited, kByNumber, {1, 2, 3, 4, 5}, {5, -1, -1}},
      {"fetch, end record gone", {5, 1, 3}, withoutFour, kByNumber, {1, 2, 3, 5}, {4, 1, 1}},
      {"fetch, no row stays no row",
       {5, -1, -1},
       withDefault,
       kByNumber,
       {0, 1, 2, 3, 4, 5},
       {6, -1, -1}},
      {"fetch, the first of equal rows", {5, 1, 1}, twice, kByName, {4, 2, 2, 3, 1, 5}, {6, 1, 1}},
      {"fetch, nothing", {5, 1, 3}, std::vector<CGruppe>(), kByNumber, {}, {0, -1, -1}},
      {"fetch, out-of-range rows are none",
       {5, 7, 2},
       FiveGroups(),
       kByName,
       {4, 2, 3, 1, 5},
       {5, 2, 2}},
  };
  for (const Case& c : cases) {
    std::vector<CGruppe> rows = FiveGroups();
    int fetches = 0;
    const ListState state = BuildList(rows, c.old, !c.fetched, c.keys, [&] {
      ++fetches;
      return *c.fetched;
    });
    EXPECT_EQ(fetches, c.fetched ? 1 : 0) << c.name;
    EXPECT_EQ(Numbers(rows, state.count), c.order) << c.name;
    EXPECT_EQ(state, c.expected) << c.name << ": " << state.count << " " << state.curRow << " "
                                 << state.rangeEnd;
  }
}

// After rows were removed the buffer holds more records than the list; a
// rebuild with keep sorts only the rows in use.
TEST(ListEngineTest, RebuildWithKeepSortsOnlyTheRowsInUse) {
  std::vector<CGruppe> rows = {Gruppe({.nr = 3, .name = "Farbe", .status = 1}),
                               Gruppe({.nr = 1, .name = "Pflege", .status = 1}),
                               Gruppe({.nr = 2, .name = "Duft", .status = 1}),
                               Gruppe({.nr = 4, .name = "Aroma", .status = 1})};
  const ListState state = BuildList(rows, {2, 1, 1}, true, kByNumber, [] {
    ADD_FAILURE() << "fetched";
    return std::vector<CGruppe>();
  });
  EXPECT_EQ(state, (ListState{2, 0, 0}));
  EXPECT_EQ(Numbers(rows, 4), (std::vector<int>{1, 3, 2, 4}));
}

// A re-sort follows the marked records to their new rows; of equal rows it
// marks the first, as a search by the texts does.
TEST(ListEngineTest, AResortMarksTheFirstOfEqualRows) {
  std::vector<CGruppe> rows = {Gruppe({.nr = 2, .name = "Duft", .status = 1}),
                               Gruppe({.nr = 1, .name = "Pflege", .status = 1}),
                               Gruppe({.nr = 2, .name = "Duft", .status = 1}),
                               Gruppe({.nr = 3, .name = "Aroma", .status = 1})};
  const auto noFetch = [] {
    ADD_FAILURE() << "fetched";
    return std::vector<CGruppe>();
  };
  EXPECT_EQ(BuildList(rows, {4, 1, 2}, true, kByName, noFetch), (ListState{4, 1, 3}));
  EXPECT_EQ(Numbers(rows, 4), (std::vector<int>{3, 2, 2, 1}));
  EXPECT_EQ(BuildList(rows, {4, 2, 2}, true, kByNumber, noFetch), (ListState{4, 1, 1}));
  EXPECT_EQ(Numbers(rows, 4), (std::vector<int>{1, 2, 2, 3}));
}

// The finder gives FindRecord's answer, also where a customer differs only in
// its skin data (which IsEqual compares besides the texts) and where a
// derived field changed.
TEST(ListEngineTest, TheFinderGivesFindRecordsAnswer) {
  CKunde a;
  a.SetKundenNr(10000);
  a.SetNachname(CStr("Huber"));
  CKunde b = a;
  b.GetSkinData().SetNotiz(CStr("trocken"));
  CKunde c = a;
  c.SetUmsatzBzr1(12.5);
  CKunde d = a;
  d.SetKundenNr(10001);
  const std::vector<CKunde> rows = {d, a, b, a};
  for (const CKunde& key : {a, b, c, d, CKunde()}) {
    EXPECT_EQ(list_engine::RecordFinder<CKunde>(key).FindIn(rows, 4), FindRecord(rows, 4, key));
  }
  EXPECT_EQ(list_engine::RecordFinder<CKunde>(b).FindIn(rows, 4), 2);
  EXPECT_EQ(list_engine::RecordFinder<CKunde>(c).FindIn(rows, 4), -1);
  EXPECT_EQ(list_engine::RecordFinder<CKunde>(b).FindIn(rows, 2), -1);
}

// Sales that differ in values their texts do not show (an amount beyond two
// places, the time of a purchase date) are equal; any difference in a number
// or a text, case and umlauts included, tells them apart.
TEST(ListEngineTest, TheFinderTellsSalesApartByTheirTexts) {
  CUmsatz base;
  base.SetKundenNr(10000);
  base.SetBestellNr(CStr("AB-100"));
  base.SetNachname(CStr("Müller"));
  base.SetKaufDatum(CDatum(2026, 3, 14, 0, 0, 0));
  base.SetVerkaufsPreis(1.5);
  const auto with = [&](auto change) {
    CUmsatz u = base;
    change(u);
    return u;
  };
  const std::vector<CUmsatz> rows = {
      with([](CUmsatz& u) { u.SetKundenNr(10001); }),
      with([](CUmsatz& u) { u.SetBestellNr(CStr("ab-100")); }),
      with([](CUmsatz& u) { u.SetNachname(CStr("Mueller")); }),
      with([](CUmsatz& u) { u.SetVerkaufsPreis(1.504); }),
      base,
      with([](CUmsatz& u) { u.SetNachname(CStr()); }),
  };
  struct Case {
    CUmsatz key;
    int expected;
  };
  const Case cases[] = {
      {base, 3},  // 1.504 shows as 1,50
      {with([](CUmsatz& u) { u.SetKaufDatum(CDatum(2026, 3, 14, 9, 30, 0)); }), 3},
      {with([](CUmsatz& u) { u.SetKundenNr(10001); }), 0},
      {with([](CUmsatz& u) { u.SetBestellNr(CStr("ab-100")); }), 1},
      {with([](CUmsatz& u) { u.SetNachname(CStr("Mueller")); }), 2},
      {with([](CUmsatz& u) { u.SetNachname(CStr()); }), 5},
      {with([](CUmsatz& u) { u.SetNachname(CStr("MÜller")); }), -1},
      {with([](CUmsatz& u) { u.SetVerkaufsPreis(1.51); }), -1},
      {CUmsatz(), -1},
  };
  for (const Case& c : cases) {
    const int count = static_cast<int>(rows.size());
    EXPECT_EQ(list_engine::RecordFinder<CUmsatz>(c.key).FindIn(rows, count), c.expected)
        << c.key.GetNachname().Bytes() << " " << c.key.GetBestellNr().Bytes();
    EXPECT_EQ(FindRecord(rows, count, c.key), c.expected);
  }
}

// Purchase rows whose dates fall on other days, or one valid and one not, are
// told apart before their texts; dates on the same day at other times, and
// two dates that are not valid, show the same texts.
TEST(ListEngineTest, TheFinderTellsPurchaseRowsApartByTheDaysOfTheirDates) {
  CKaufListe base;
  base.SetKundenNr(10000);
  base.SetBestellNr(CStr("AB-100"));
  base.SetLetzterKauf(CDatum(2026, 3, 14));
  base.SetAufbrauchDatum(CDatum(2026, 5, 14));
  const auto with = [&](auto change) {
    CKaufListe row = base;
    change(row);
    return row;
  };
  const CKaufListe noUseUp = with([](CKaufListe& r) { r.SetAufbrauchDatum(CDatum()); });
  CDatum invalid;
  invalid.SetRaw(CDatum::kInvalid, 46000);
  const std::vector<CKaufListe> rows = {
      with([](CKaufListe& r) { r.SetLetzterKauf(CDatum(2026, 3, 15)); }),
      with([](CKaufListe& r) { r.SetAufbrauchDatum(CDatum(2026, 5, 13, 23, 59, 0)); }),
      noUseUp,
      with([](CKaufListe& r) { r.SetLetzterKauf(CDatum(2026, 3, 14, 18, 0, 0)); }),
      base,
  };
  struct Case {
    CKaufListe key;
    int expected;
  };
  const Case cases[] = {
      {base, 3},
      {with([](CKaufListe& r) { r.SetAufbrauchDatum(CDatum(2026, 5, 14, 23, 59, 0)); }), 3},
      {with([](CKaufListe& r) { r.SetLetzterKauf(CDatum(2026, 3, 15, 0, 1, 0)); }), 0},
      {with([](CKaufListe& r) { r.SetAufbrauchDatum(CDatum(2026, 5, 13)); }), 1},
      {with([&](CKaufListe& r) { r.SetAufbrauchDatum(invalid); }), 2},
      {noUseUp, 2},
      {with([](CKaufListe& r) { r.SetLetzterKauf(CDatum()); }), -1},
  };
  for (const Case& c : cases) {
    const int count = static_cast<int>(rows.size());
    EXPECT_EQ(list_engine::RecordFinder<CKaufListe>(c.key).FindIn(rows, count), c.expected)
        << c.key.GetFieldText(CKaufListe::kFieldLetzterKauf).Bytes() << " "
        << c.key.GetFieldText(CKaufListe::kFieldAufbrauchDatum).Bytes();
    EXPECT_EQ(FindRecord(rows, count, c.key), c.expected);
  }
}

// ---- moving and removing marked rows

TEST(ListEngineTest, MovingPutsTheMarkedBlockOnTheTargetRow) {
  struct Case {
    ListState old;
    int target;
    std::vector<int> order;
    ListState expected;
  };
  const Case cases[] = {
      {{6, 1, 2}, 4, {1, 4, 5, 6, 2, 3}, {6, 4, 5}},
      {{6, 1, 2}, 2, {1, 4, 2, 3, 5, 6}, {6, 2, 3}},
      {{6, 3, 4}, 0, {4, 5, 1, 2, 3, 6}, {6, 0, 1}},
      {{6, 3, 4}, 2, {1, 2, 4, 5, 3, 6}, {6, 2, 3}},
      {{6, 0, 2}, 99, {4, 5, 6, 1, 2, 3}, {6, 3, 5}},  // beyond the end: the last rows
      {{6, 2, 3}, -5, {3, 4, 1, 2, 5, 6}, {6, 0, 1}},
      {{6, 2, 2}, 2, {1, 2, 3, 4, 5, 6}, {6, 2, 2}},  // onto itself
      {{6, 0, 5}, 3, {1, 2, 3, 4, 5, 6}, {6, 0, 5}},  // the whole list
      {{6, -1, -1}, 3, {1, 2, 3, 4, 5, 6}, {6, -1, -1}},
      {{6, 4, 2}, 0, {1, 2, 3, 4, 5, 6}, {6, 4, 2}},  // no valid range: nothing
  };
  for (const Case& c : cases) {
    std::vector<CGruppe> rows = FiveGroups();
    rows.push_back(Gruppe({.nr = 6, .name = "Wachs", .status = 1}));
    const ListState state = MoveMarkedRows(rows, c.old, c.target);
    EXPECT_EQ(Numbers(rows, 6), c.order)
        << c.old.curRow << ".." << c.old.rangeEnd << " to " << c.target;
    EXPECT_EQ(state, c.expected) << c.old.curRow << ".." << c.old.rangeEnd << " to " << c.target;
  }
}

TEST(ListEngineTest, RemovingTakesTheMarkedRowsOutAndMarksTheNextRow) {
  struct Case {
    ListState old;
    std::vector<int> order;
    ListState expected;
  };
  const Case cases[] = {
      {{5, 1, 2}, {1, 4, 5}, {3, 1, 1}},
      {{5, 3, 4}, {1, 2, 3}, {3, 2, 2}},  // the last rows: the new last row
      {{5, 0, 4}, {}, {0, -1, -1}},       // the whole list
      {{5, 2, 2}, {1, 2, 4, 5}, {4, 2, 2}},
      {{5, -1, -1}, {1, 2, 3, 4, 5}, {5, -1, -1}},
  };
  for (const Case& c : cases) {
    std::vector<CGruppe> rows = FiveGroups();
    const ListState state = RemoveMarkedRows(rows, c.old);
    EXPECT_EQ(Numbers(rows, state.count), c.order) << c.old.curRow;
    EXPECT_EQ(state, c.expected) << c.old.curRow;
    EXPECT_EQ(rows.size(), 5u);
  }
}

// ---- texts

TEST(ListEngineTest, CellsAreOneLineAndRowLinesFollowTheShownColumns) {
  EXPECT_EQ(list_engine::OneLine(CStr("a\r\nb\nc\rd")), CStr("a| b| cd"));
  const std::vector<CGruppe> rows = {Gruppe({.nr = 7, .name = "Pflege", .status = 1})};
  EXPECT_EQ(list_engine::CellText(rows, 1, 0, 2), CStr("Pflege"));
  EXPECT_EQ(list_engine::CellText(rows, 1, 1, 2), CStr());
  EXPECT_EQ(list_engine::CellText(rows, 0, 0, 2), CStr());

  CColumnLayout layout(kGruppe);
  layout.SetShown(3);
  const auto cell = [&](int row) {
    return [&rows, row](int field) { return list_engine::CellText(rows, 1, row, field); };
  };
  EXPECT_EQ(list_engine::RowText(kGruppe, layout, -1, cell(-1)),
            CStr("Zeile\tProduktgruppennummer\tProduktgruppenbezeichnung\tProduktgruppenstatus\n"));
  EXPECT_EQ(list_engine::RowText(kGruppe, layout, 0, cell(0)),
            CStr("1\t7\tPflege\tAktive Produktgruppe\n"));
  layout.SetShown(0);
  EXPECT_EQ(list_engine::RowText(kGruppe, layout, -1, cell(-1)), CStr("Zeile\n"));
  EXPECT_EQ(list_engine::RowText(kGruppe, layout, 0, cell(0)), CStr("1\n"));
}

TEST(ListEngineTest, RegisterTabsShowTheKindsInTheirOwnOrder) {
  const int kinds[] = {0, 6, 3, 5, 7, 8, 1, 4, 2, 9};
  for (int tab = 0; tab < kRecordTypeCount; ++tab) {
    EXPECT_EQ(list_engine::KindOfTab(tab), kinds[tab]);
    EXPECT_EQ(list_engine::TabOfKind(kinds[tab]), tab);
  }
  EXPECT_EQ(list_engine::KindOfTab(10), -1);
  EXPECT_EQ(list_engine::KindOfTab(-1), -1);
}

// ---- the document's lists

// Today is 10 March 2009; the document starts without data and then gets the
// sample data in memory.
class ListEngineDocTest : public ::testing::Test {
 protected:
  ListEngineDocTest() {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    doc = std::make_unique<CListDocument>();
    doc->ShowList(kKunde, CListDocument::kModeAll, false);
    list_sample::Fill(doc->Databases);
    doc->AddViewListener([this](bool selectRow, bool resetHorizontal) {
      updates.emplace_back(selectRow, resetHorizontal);
    });
  }

  std::vector<int> KundenNummern() const {
    std::vector<int> numbers;
    const auto& rows = doc->Rows.Get<kKunde>();
    for (int i = 0; i < doc->Lists[kKunde].RowCount; ++i) numbers.push_back(rows[i].GetKundenNr());
    return numbers;
  }
  std::vector<std::string> Bestellnummern() const {
    std::vector<std::string> numbers;
    const auto& rows = doc->Rows.Get<kProdukt>();
    for (int i = 0; i < doc->Lists[kProdukt].RowCount; ++i)
      numbers.push_back(rows[i].GetBestellNr().ToUtf8());
    return numbers;
  }
  ListState State(int kind) const { return doc->GetListState(kind); }

  TestPlatform platform;
  std::unique_ptr<CListDocument> doc;
  std::vector<std::pair<bool, bool>> updates;
};

// The customer list by last name, first name and number: Huber 10002,
// Müller 10001, müller 10003, Radove 10000.
TEST_F(ListEngineDocTest, ShowListFetchesSortsAndTellsTheViews) {
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10002, 10001, 10003, 10000}));
  doc->ShowList(kProdukt, CListDocument::kModeAll, false);
  doc->ShowList(kProdukt, CListDocument::kModeAll, true);
  doc->ShowList(kProdukt, 7, false);                // an unknown mode shows all rows
  doc->ShowList(12, CListDocument::kModeSearch, false);  // an unknown kind changes nothing
  EXPECT_EQ(doc->ListKind, kProdukt);
  EXPECT_EQ(doc->ListMode, CListDocument::kModeAll);
  EXPECT_EQ(Bestellnummern(), (std::vector<std::string>{"A-1", "B-2", "C-3"}));
  EXPECT_EQ(updates, (std::vector<std::pair<bool, bool>>{
                         {true, false}, {true, true}, {true, false}, {true, false}}));
}

TEST_F(ListEngineDocTest, SearchAndExtractionRunAgainAfterTheDataChanged) {
  doc->Lists[kKunde].SuchParam.SetText(CStr("MÜLLER"));
  doc->Lists[kKunde].SuchParam.SetFieldMask(std::uint64_t{1} << 5);
  doc->ShowList(kKunde, CListDocument::kModeSearch, false);
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10001, 10003}));
  doc->SetListState(kKunde, {2, 1, 1});
  doc->Databases.Kunden.Insert(test_records::Kunde({.nr = 10004, .status = 2, .anrede = 0,
                                                    .vorname = "Eva", .nachname = "Müllerin",
                                                    .ort = "Graz"}));

  doc->ShowList(doc->ListKind, doc->ListMode, false);

  EXPECT_EQ(doc->ListMode, CListDocument::kModeSearch);
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10001, 10003, 10004}));
  EXPECT_EQ(State(kKunde), (ListState{3, 1, 1}));

  doc->Lists[kProdukt].ExtraktParam.SetCondition(0, 0, 1, kOpGreaterEqual, CStr("B"));
  doc->ShowList(kProdukt, CListDocument::kModeExtract, false);
  EXPECT_EQ(Bestellnummern(), (std::vector<std::string>{"B-2", "C-3"}));
  CProdukt neu;
  neu.SetBestellNr(CStr("D-4"));
  neu.SetStatus(1);
  doc->Databases.Produkte.Insert(neu);
  doc->ShowList(doc->ListKind, doc->ListMode, false);
  EXPECT_EQ(Bestellnummern(), (std::vector<std::string>{"B-2", "C-3", "D-4"}));
  EXPECT_EQ(doc->ListMode, CListDocument::kModeExtract);
}

TEST_F(ListEngineDocTest, AnEditedCurrentRecordIsNotFoundByItsOldCopy) {
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  doc->SetListState(kKunde, {4, 1, 2});  // Müller 10001 .. müller 10003
  const CKunde old = doc->CopyRow<CKunde>(1);
  CKunde changed = old;
  changed.SetOrt(CStr("Salzburg"));
  doc->Databases.ReplaceKunde(old, changed, false);

  doc->ShowList(kKunde, CListDocument::kModeAll, false);

  EXPECT_EQ(State(kKunde), (ListState{4, 2, 2}));
  doc->SetListState(kKunde, {4, 1, 1});
  doc->Databases.ReplaceKunde(changed, old, false);
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  EXPECT_EQ(State(kKunde), (ListState{4, -1, -1}));
}

TEST_F(ListEngineDocTest, RemovedRowsStayOutOfAResortAndComeBackWithTheTab) {
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  doc->SetListState(kKunde, {4, 0, 1});
  doc->RemoveMarkedRows();
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10003, 10000}));
  EXPECT_EQ(State(kKunde), (ListState{2, 0, 0}));

  doc->Lists[kKunde].SortKeys = CSortKeys(1, 0, 0, -1, 1, 1);
  doc->ShowList(kKunde, CListDocument::kModeAll, true);
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10003, 10000}));
  EXPECT_EQ(State(kKunde), (ListState{2, 0, 0}));

  doc->OnTabClick(list_engine::TabOfKind(kKunde));
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10003, 10002, 10001, 10000}));
  EXPECT_EQ(State(kKunde), (ListState{4, 0, 0}));
}

TEST_F(ListEngineDocTest, MovingAndTextsWorkOnTheShownList) {
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  doc->SetListState(kKunde, {4, 0, 1});
  doc->MoveMarkedRows(5);
  EXPECT_EQ(KundenNummern(), (std::vector<int>{10003, 10000, 10002, 10001}));
  EXPECT_EQ(State(kKunde), (ListState{4, 2, 3}));
  EXPECT_EQ(doc->CopyMarkedRows<CKunde>().size(), 2u);

  doc->Lists[kKunde].Layout.SetShown(1);
  doc->Lists[kKunde].Layout.SetColumn(0, 35, 100, CColumnLayout::kAlignLeft);
  EXPECT_EQ(doc->GetRowText(-1), CStr("Zeile\tBemerkungen/Anknüpfungspunkte\n"));
  EXPECT_EQ(doc->GetRowText(1), CStr("2\terste Zeile| zweite Zeile\n"));
  EXPECT_EQ(doc->GetCellText(1, 1), CStr("10000"));
  EXPECT_EQ(doc->GetRowText(4), CStr());
}

TEST_F(ListEngineDocTest, AnEmptyListHasOnlyItsHeaderAndNothingToMoveOrRemove) {
  CListDocument empty;
  empty.ShowList(kUrlaub, CListDocument::kModeAll, false);
  EXPECT_EQ(empty.GetListState(kUrlaub), (ListState{0, -1, -1}));
  empty.MoveMarkedRows(0);
  empty.RemoveMarkedRows();
  EXPECT_EQ(empty.GetListState(kUrlaub), (ListState{0, -1, -1}));
  EXPECT_EQ(empty.GetRowText(0), CStr());
  const CStr header = empty.GetRowText(-1);
  EXPECT_EQ(header.Left(6), CStr("Zeile\t"));
  EXPECT_EQ(header.Right(1), CStr("\n"));
}

}  // namespace
