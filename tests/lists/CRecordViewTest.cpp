#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ListDocumentFixture.h"
#include "RecordBuilders.h"
#include "lists/CListRebuildBatch.h"
#include "lists/CRecordView.h"
#include "database/slots/RecordKinds.h"
#include "records/RecordTemplates.h"

namespace {

using test_records::Umsatz;

// The sales list of the sample data, shown: a view of the stored sales.
class SalesViewTest : public ListDocumentFixture {
 protected:
  SalesViewTest() { Show(); }

  void Show() { doc->ShowList(kUmsatz, CListDocument::kModeAll, false); }
  int Count() const { return doc->Lists[kUmsatz].RowCount; }

  // Customer number, order number and units of each row, as the list shows them.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int row = 0; row < Count(); ++row) rows.push_back(RowOf(doc->CopyRow<CUmsatz>(row)));
    return rows;
  }
  static std::string RowOf(const CUmsatz& sale) {
    return std::to_string(sale.GetKundenNr()) + " " + sale.GetBestellNr().ToUtf8() + " " +
           std::to_string(sale.GetEinheiten());
  }

  // A sale with the customer's status, as the links copy it; the tests name
  // the customer, order number, day of purchase and units.
  static inline const test_records::UmsatzFields kLinked{.status = 1};
};

// Every sort, search and extraction of the view gives the rows in the order
// that the same work gives copies of the records, ties among equal keys
// included.
TEST_F(SalesViewTest, SortsSearchesAndExtractsAsCopiesOfTheRecordsDo) {
  // Many sales with few distinct values: long runs of equal keys.
  for (int i = 0; i < 40; ++i) {
    doc->Databases.Umsaetze.Insert(Umsatz(kLinked, {.kundenNr = 10000 + i % 3,
                                                    .bestellNr = i % 2 ? "A-1" : "B-2",
                                                    .kauf = CDatum(2009, 1 + i % 2, 1),
                                                    .einheiten = 1 + i % 4}));
  }
  const CSortKeys sorts[] = {CListDocument::DefaultSortKeys(kUmsatz), CSortKeys(1, 0, 0, 1, 1, 1),
                             CSortKeys(6, 1, 11, -1, 1, -1), CSortKeys(15, 0, 0, 1, 1, 1)};
  CSuchParam search;
  search.SetText(CStr("b-2"));
  search.SetFieldMask(~std::uint64_t{0});
  CExtraktParam extract;
  extract.SetCondition(0, 0, 1, kOpEqual, CStr("10001"));
  for (const CSortKeys& keys : sorts) {
    for (int mode : {CListDocument::kModeAll, CListDocument::kModeSearch,
                     CListDocument::kModeExtract}) {
      SCOPED_TRACE(std::to_string(keys.key[0]) + " mode " + std::to_string(mode));
      doc->Lists[kUmsatz].SortKeys = keys;
      doc->Lists[kUmsatz].SuchParam = search;
      doc->Lists[kUmsatz].ExtraktParam = extract;
      doc->ShowList(kUmsatz, mode, false);
      std::vector<CUmsatz> copies =
          list_engine::FetchRows<CUmsatz>(doc->Databases, mode, search, extract);
      QuickSortRecords(copies, 0, static_cast<int>(copies.size()) - 1, keys);
      std::vector<std::string> expected;
      for (const CUmsatz& sale : copies) expected.push_back(RowOf(sale));
      EXPECT_EQ(Rows(), expected);
      if (mode == CListDocument::kModeAll) { EXPECT_EQ(Count(), 44); }
    }
  }
}

// A list fetched and sorted once offers its order as the order the same
// sort gives the filtered records; a re-sort, a move, a removal or a change
// of the slot withdraws it.
TEST_F(SalesViewTest, OffersItsOrderOnlyWhileItIsTheSortOfTheFetch) {
  for (int i = 0; i < 40; ++i) {
    doc->Databases.Umsaetze.Insert(Umsatz(kLinked, {.kundenNr = 10000 + i % 3,
                                                    .bestellNr = i % 2 ? "A-1" : "B-2",
                                                    .kauf = CDatum(2009, 1 + i % 2, 1),
                                                    .einheiten = 1}));
  }
  const CSortKeys keys = doc->Lists[kUmsatz].SortKeys;
  const auto& view = doc->Rows.Get<kUmsatz>();
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"sorted again", [&] { doc->ShowList(kUmsatz, CListDocument::kModeAll, true); }},
      {"rows moved",
       [&] {
         doc->SetListState(kUmsatz, {Count(), 1, 2});
         doc->MoveMarkedRows(0);
       }},
      {"rows removed",
       [&] {
         doc->SetListState(kUmsatz, {Count(), 1, 1});
         doc->RemoveMarkedRows();
       }},
      {"slot changed without a notice",
       [&] {
         doc->Databases.Umsaetze.Insert(Umsatz(
             kLinked,
             {.kundenNr = 10001, .bestellNr = "C-3", .kauf = CDatum(2009, 3, 1), .einheiten = 1}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show();
    const std::vector<int>* order = view.OrderSortedBy(keys);
    ASSERT_NE(order, nullptr);
    std::vector<int> expected = doc->Databases.GetFilteredIndexes<CUmsatz>();
    SortRecordIndexes(doc->Databases.Umsaetze.Block(), expected, keys);
    EXPECT_EQ(*order, expected);
    EXPECT_EQ(view.OrderSortedBy(CSortKeys(6, 1, 11, -1, 1, -1)), nullptr);

    c.change();
    EXPECT_EQ(view.OrderSortedBy(keys), nullptr);
  }
}

// A delete or an edit while the list is shown builds it anew at once: it
// reads the records that remain, and the marked rows are found again by the
// records they showed.
TEST_F(SalesViewTest, FollowsDeletesAndEditsOfItsRecords) {
  const std::vector<std::string> before = Rows();
  ASSERT_EQ(before.size(), 4u);
  doc->SetListState(kUmsatz, {4, 1, 2});
  const CUmsatz first = doc->CopyRow<CUmsatz>(0);

  doc->Databases.DeleteUmsatz(first, false);

  EXPECT_EQ(Rows(), std::vector<std::string>(before.begin() + 1, before.end()));
  EXPECT_EQ(doc->GetListState(kUmsatz), (ListState{3, 0, 1}));

  const CUmsatz old = doc->CopyRow<CUmsatz>(2);
  CUmsatz changed = old;
  changed.SetEinheiten(9);
  doc->Databases.ReplaceUmsatz(old, changed, false);
  EXPECT_EQ(Rows()[2], RowOf(changed));
  EXPECT_EQ(doc->GetListState(kUmsatz), (ListState{3, 0, 1}));
}

// Records moved without a notice (the slot grew and was sorted): no row
// reads another record or freed memory, each reads as an empty record, until
// the list is built again and finds its marked rows by their old records.
TEST_F(SalesViewTest, RowsOfMovedRecordsReadEmptyUntilTheListIsBuiltAgain) {
  doc->SetListState(kUmsatz, {4, 1, 1});
  const CUmsatz current = doc->CopyRow<CUmsatz>(1);
  for (int i = 0; i < 60; ++i) {
    doc->Databases.Umsaetze.Insert(Umsatz(
        kLinked,
        {.kundenNr = 10003, .bestellNr = "Z-9", .kauf = CDatum(2009, 3, 1), .einheiten = 1}));
  }

  for (int field = 1; field < CUmsatz::kFieldCount; ++field) {
    EXPECT_EQ(doc->GetCellText(1, field), list_engine::OneLine(CUmsatz().GetFieldText(field)));
  }
  EXPECT_EQ(RowOf(doc->CopyRow<CUmsatz>(1)), RowOf(CUmsatz()));
  const std::vector<CUmsatz> marked = doc->CopyMarkedRows<CUmsatz>();
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(RowOf(marked[0]), RowOf(CUmsatz()));

  Show();
  EXPECT_EQ(Count(), 64);
  EXPECT_EQ(RowOf(doc->CopyRow<CUmsatz>(doc->Lists[kUmsatz].CurRow)), RowOf(current));
}

// A list not shown is only marked stale by a change: meanwhile its rows read
// no removed record; shown again, it is built anew.
TEST_F(SalesViewTest, AHiddenListReadsNoRemovedRecordAndIsBuiltWhenShown) {
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  while (doc->Databases.Umsaetze.GetCount() > 0) {
    const CUmsatz sale = doc->Databases.Umsaetze.At(0);
    doc->Databases.DeleteUmsatz(sale, false);
  }
  ASSERT_TRUE(doc->IsStale(kUmsatz));
  for (const CUmsatz& row : doc->Rows.Get<kUmsatz>()) EXPECT_EQ(row.GetKundenNr(), 0);

  Show();
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(Rows().empty());
}

// Saving writes the records out where they lie: the shown list keeps its rows
// and marks without being built again, rows taken out of it included.
TEST_F(SalesViewTest, ASaveLeavesTheRowsAsTheyAre) {
  doc->SetListState(kUmsatz, {4, 0, 0});
  doc->RemoveMarkedRows();
  const std::vector<std::string> before = Rows();
  const int fetches = doc->GetFetchCount();
  {
    const CListRebuildBatch save(*doc, CListRebuildBatch::AtEnd::kKeep);
    doc->Databases.Umsaetze.Block();  // the writer takes the block as writing the file does
    doc->Databases.NotifyChanged(kDbUmsaetze);
  }
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(doc->GetFetchCount(), fetches);
  EXPECT_EQ(doc->GetListState(kUmsatz), (ListState{3, 0, 0}));
}

// A re-sort finds the marked records by where they lie, with the answer of
// a search by their texts: of several equal rows the first, and a record
// whose texts changed in place is not found by its old copy.
TEST_F(SalesViewTest, AResortFindsTheMarkedRecordsAsTheirTextsDo) {
  for (int i = 0; i < 3; ++i) {
    doc->Databases.Umsaetze.Insert(Umsatz(
        kLinked,
        {.kundenNr = 10002, .bestellNr = "Q-7", .kauf = CDatum(2009, 2, 2), .einheiten = 5}));
  }
  Show();
  const std::string equal = RowOf(
      Umsatz(kLinked,
             {.kundenNr = 10002, .bestellNr = "Q-7", .kauf = CDatum(2009, 2, 2), .einheiten = 5}));
  const auto equalRows = [&] {
    std::vector<int> rows;
    for (int row = 0; row < Count(); ++row) {
      if (Rows()[static_cast<std::size_t>(row)] == equal) rows.push_back(row);
    }
    return rows;
  };
  ASSERT_EQ(equalRows().size(), 3u);
  doc->SetListState(kUmsatz, {Count(), equalRows()[2], equalRows()[2]});

  doc->Lists[kUmsatz].SortKeys = CSortKeys(12, 1, 0, -1, 1, 1);  // units, customer
  doc->ShowList(kUmsatz, CListDocument::kModeAll, true);
  EXPECT_EQ(doc->GetListState(kUmsatz), (ListState{Count(), equalRows()[0], equalRows()[0]}));

  // A record of its own, changed where it lies without a notice.
  const int row = equalRows()[0] == 0 ? Count() - 1 : 0;
  doc->SetListState(kUmsatz, {Count(), row, row});
  doc->Databases.Umsaetze.At(doc->Rows.Get<kUmsatz>().SlotIndex(row)).SetEinheiten(77);
  doc->Lists[kUmsatz].SortKeys = CListDocument::DefaultSortKeys(kUmsatz);
  doc->ShowList(kUmsatz, CListDocument::kModeAll, true);
  EXPECT_EQ(doc->GetListState(kUmsatz), (ListState{Count(), -1, -1}));
}

// The texts of every row of a shown list, each row's fields in a line.
template <typename T>
std::vector<std::string> ShownTexts(const CListDocument& doc) {
  std::vector<std::string> lines;
  for (int row = 0; row < doc.Lists[T::kRecordType].RowCount; ++row) {
    std::string line;
    for (int field = 1; field < T::kFieldCount; ++field) {
      line += doc.GetCellText(row, field).ToUtf8() + "|";
    }
    lines.push_back(line);
  }
  return lines;
}
// The same texts of copies of the records that the list shows.
template <typename T>
std::vector<std::string> FetchedTexts(const CListDocument& doc) {
  std::vector<T> copies = list_engine::FetchRows<T>(doc.Databases, CListDocument::kModeAll, {}, {});
  QuickSortRecords(copies, 0, static_cast<int>(copies.size()) - 1,
                   doc.Lists[T::kRecordType].SortKeys);
  std::vector<std::string> lines;
  for (const T& copy : copies) {
    std::string line;
    for (int field = 1; field < T::kFieldCount; ++field) {
      line += list_engine::OneLine(copy.GetFieldText(field)).ToUtf8() + "|";
    }
    lines.push_back(line);
  }
  return lines;
}

// Every list of stored records, shown with a marked row, while one of its
// records is deleted: it shows what copies of the remaining records show and
// marks the same record; after records moved without a notice no row reads
// another record, until it is built again.
class StoredListsTest : public ListDocumentFixture {};

TEST_F(StoredListsTest, EveryStoredListFollowsADeleteAndNeverReadsAMovedRecord) {
  record_kinds::ForEach([&](auto k) {
    constexpr int kind = k.value;
    if constexpr (record_kinds::kStored<kind>) {
      using T = record_kinds::RowOf<kind>;
      SCOPED_TRACE(kind);
      doc = MakeDocument();
      doc->ShowList(kind, CListDocument::kModeAll, false);
      const int count = doc->Lists[kind].RowCount;
      ASSERT_GE(count, 2);
      doc->SetListState(kind, {count, count - 1, count - 1});
      const std::string marked = ShownTexts<T>(*doc).back();

      RecordKind<kind>::Delete(doc->Databases, doc->CopyRow<T>(0), false);

      const std::vector<std::string> shown = ShownTexts<T>(*doc);
      EXPECT_EQ(shown, FetchedTexts<T>(*doc));
      EXPECT_LT(static_cast<int>(shown.size()), count);  // a plan goes with all its months
      const int cur = doc->Lists[kind].CurRow;
      ASSERT_GE(cur, 0);
      EXPECT_EQ(shown[static_cast<std::size_t>(cur)], marked);

      auto& slot = RecordKind<kind>::Slot(doc->Databases);
      for (int i = 0; i < 60; ++i) slot.Insert(T());
      std::string empty;
      for (int field = 1; field < T::kFieldCount; ++field) {
        empty += list_engine::OneLine(T().GetFieldText(field)).ToUtf8() + "|";
      }
      for (const std::string& line : ShownTexts<T>(*doc)) EXPECT_EQ(line, empty);

      doc->ShowList(kind, CListDocument::kModeAll, false);
      EXPECT_EQ(ShownTexts<T>(*doc), FetchedTexts<T>(*doc));
    }
  });
}

// The texts of each field of a row, in a line.
std::string TextsOf(const CKaufListe& row) {
  std::string line;
  for (int field = 1; field < CKaufListe::kFieldCount; ++field) {
    line += list_engine::OneLine(row.GetFieldText(field)).ToUtf8() + "|";
  }
  return line;
}

// The purchase list reads its sales where they lie. In every mode it shows
// what rows of their own show; it follows a delete of a sale and finds its
// marked row again; after sales moved without a notice no row reads a sale,
// while the copies handed out keep what they showed; built again, it shows
// the sales as they are.
// Twelve sales of three customers and two products: several rows per
// customer, rows with equal use-up days, with remarks and without.
void InsertPurchaseSales(CUmsatzArray& sales) {
  for (int i = 0; i < 12; ++i) {
    CUmsatz sale;
    sale.SetKundenNr(10000 + i % 3);
    sale.SetBestellNr(CStr(i % 2 ? "A-1" : "B-2"));
    sale.SetKaufDatum(CDatum(2008 + i % 2, 1 + i % 4, 1));
    sale.SetEinheiten(1 + i % 5);
    sale.SetVerbrauchsDauer(static_cast<std::int16_t>(30 * (i % 3)));
    sale.SetBemerkungen(CStr(i % 4 ? "" : "Probe"));
    sale.SetStatus(1);
    sales.Insert(sale);
  }
}

TEST_F(StoredListsTest, ThePurchaseListFollowsItsSalesAndNeverReadsAMovedSale) {
  CUmsatzArray& sales = doc->Databases.Umsaetze;
  InsertPurchaseSales(sales);
  CSuchParam search;
  search.SetText(CStr("b-2"));
  search.SetFieldMask(~std::uint64_t{0});
  CExtraktParam extract;
  extract.SetCondition(0, 0, 1, kOpEqual, CStr("10001"));
  CListState& list = doc->Lists[kKaufListe];
  list.SuchParam = search;
  list.ExtraktParam = extract;
  for (int mode : {CListDocument::kModeSearch, CListDocument::kModeExtract, CListDocument::kModeAll}) {
    SCOPED_TRACE(mode);
    doc->ShowList(kKaufListe, mode, false);
    std::vector<CKaufListe> copies = list_engine::FetchRows<CKaufListe>(doc->Databases, mode, search, extract);
    ASSERT_FALSE(copies.empty());
    QuickSortRecords(copies, 0, static_cast<int>(copies.size()) - 1, list.SortKeys);
    std::vector<std::string> expected;
    for (const CKaufListe& copy : copies) expected.push_back(TextsOf(copy));
    EXPECT_EQ(ShownTexts<CKaufListe>(*doc), expected);
  }

  const int count = list.RowCount;
  ASSERT_GE(count, 3);
  doc->SetListState(kKaufListe, {count, count - 1, count - 1});
  const std::string marked = ShownTexts<CKaufListe>(*doc).back();
  const CUmsatz first = doc->CopyRow<CKaufListe>(0).Sale();
  sales.Insert(CUmsatz());  // no row of the list; the sales may move
  doc->Databases.DeleteUmsatz(first, false);
  ASSERT_TRUE(doc->Lists[kKaufListe].CurRow >= 0);
  EXPECT_EQ(ShownTexts<CKaufListe>(*doc), FetchedTexts<CKaufListe>(*doc));
  EXPECT_EQ(ShownTexts<CKaufListe>(*doc)[static_cast<std::size_t>(list.CurRow)], marked);

  const CKaufListe handedOut = doc->CopyRow<CKaufListe>(list.CurRow);
  for (int i = 0; i < 60; ++i) sales.Insert(CUmsatz());
  for (const std::string& line : ShownTexts<CKaufListe>(*doc)) EXPECT_EQ(line, TextsOf(CKaufListe()));
  EXPECT_EQ(TextsOf(handedOut), marked);
  const std::vector<CKaufListe> markedRows = doc->CopyMarkedRows<CKaufListe>();
  ASSERT_EQ(markedRows.size(), 1u);
  EXPECT_EQ(TextsOf(markedRows[0]), TextsOf(CKaufListe()));

  doc->ShowList(kKaufListe, CListDocument::kModeAll, false);
  EXPECT_EQ(ShownTexts<CKaufListe>(*doc), FetchedTexts<CKaufListe>(*doc));
  EXPECT_EQ(ShownTexts<CKaufListe>(*doc)[static_cast<std::size_t>(list.CurRow)], marked);
}

// Sorted again as it stands (the sort dialog's OK), the purchase list puts
// its rows into the order rows of their own take and its marks follow the
// rows they were on, ties of the keys included; rows taken out stay out.
TEST_F(StoredListsTest, ThePurchaseListSortedAsItStandsKeepsItsMarksOnTheirRows) {
  InsertPurchaseSales(doc->Databases.Umsaetze);
  CListState& list = doc->Lists[kKaufListe];
  doc->ShowList(kKaufListe, CListDocument::kModeAll, false);
  ASSERT_GE(list.RowCount, 6);
  doc->SetListState(kKaufListe, {list.RowCount, 2, 2});
  doc->RemoveMarkedRows();
  const CSortKeys sorts[] = {
      {CKaufListe::kFieldKundenNr, 0, 0, 1, 1, 1},
      {CKaufListe::kFieldAufbrauchDatum, CKaufListe::kFieldBestellNr, 0, -1, 1, 1},
      {CKaufListe::kFieldBemerkungen, 0, 0, 1, 1, 1},
      {CKaufListe::kFieldEinheiten, CKaufListe::kFieldNachname, 0, -1, 1, 1},
  };
  for (const ListState& marks : {ListState{list.RowCount, 1, 3}, ListState{list.RowCount, 4, 4}}) {
    for (const CSortKeys& keys : sorts) {
      SCOPED_TRACE(std::to_string(keys.key[0]) + " from row " + std::to_string(marks.curRow));
      doc->SetListState(kKaufListe, marks);
      std::vector<CKaufListe> copies;
      for (int row = 0; row < list.RowCount; ++row) copies.push_back(doc->CopyRow<CKaufListe>(row));
      const ListState expected = list_engine::SortKeptRows(copies, marks, keys);
      std::vector<std::string> lines;
      for (const CKaufListe& copy : copies) lines.push_back(TextsOf(copy));

      list.SortKeys = keys;
      doc->ShowList(kKaufListe, CListDocument::kModeAll, true);
      EXPECT_EQ(ShownTexts<CKaufListe>(*doc), lines);
      EXPECT_EQ(doc->GetListState(kKaufListe), expected);
    }
  }
}

}  // namespace
