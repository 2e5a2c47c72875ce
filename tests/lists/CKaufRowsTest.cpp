#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ListDocumentFixture.h"
#include "database/extraction/ListExtraction.h"
#include "database/slots/CRecordSlot.h"
#include "database/threads/ParallelChunks.h"
#include "lists/CKaufRows.h"
#include "records/CDatum.h"
#include "records/CKaufListe.h"
#include "records/CSortKeys.h"
#include "records/CUmsatz.h"
#include "records/RecordTemplates.h"
#include "records/SortThreads.h"

namespace {

// Enough sales for a sort shared with other threads. Product names and last
// names share their first bytes, so that their codes do not tell them apart
// and the sort reads the sales; few distinct values give long runs of
// equal keys.
constexpr int kSales = 70000;

CUmsatz Sale(int i) {
  CUmsatz sale;
  sale.SetKundenNr(10000 + i % 997);
  sale.SetNachname(CStr(("Mustermann-Lüdenscheid " + std::to_string(i % 41)).c_str()));
  sale.SetBestellNr(CStr(("B-" + std::to_string(i % 131)).c_str()));
  sale.SetArtikelBezeichnung(CStr(("Pflegecreme für trockene Haut " + std::to_string(i % 313)).c_str()));
  sale.SetKaufDatum(CDatum(2020 + i % 5, 1 + i % 12, 1 + i % 28));
  return sale;
}

class SharedPurchaseSort : public ::testing::Test {
 protected:
  SharedPurchaseSort() : slot_(CSortKeys(1, 0, 0, 1, 1, 1)) {
    std::vector<CUmsatz> block;
    block.reserve(kSales);
    for (int i = 0; i < kSales; ++i) block.push_back(Sale(i));
    slot_.Adopt(std::move(block), kSales);
    std::vector<CKaufListe> rows;
    rows.reserve(kSales);
    for (int i = 0; i < kSales; ++i) {
      rows.push_back(CKaufListe::Linked(slot_.At(i)));
      if (i % 7 != 0) rows.back().SetAufbrauchDatum(CDatum(2026, 1 + i % 12, 1 + i % 3));
    }
    rows_ = CKaufRows(slot_, std::move(rows));
  }

  CRecordSlot<CUmsatz> slot_;
  CKaufRows rows_;
};

// Sorted with other threads, the rows come in the order of a sort on one
// thread, ties among equal keys included: with keys whose codes decide alone
// and with keys that need the sales' texts.
TEST_F(SharedPurchaseSort, GivesTheOrderOfOneThread) {
  const CSortKeys sorts[] = {
      CSortKeys(CKaufListe::kFieldAufbrauchDatum, CKaufListe::kFieldKundenNr, CKaufListe::kFieldBestellNr,
                -1, 1, 1),
      CSortKeys(CKaufListe::kFieldArtikel, CKaufListe::kFieldNachname, 0, 1, -1, 1),
      CSortKeys(CKaufListe::kFieldNachname, 0, 0, 1, 1, 1),
  };
  for (const CSortKeys& keys : sorts) {
    const std::vector<int> alone = rows_.SortedOrder(kSales, keys);
    int runs = 0;
    std::vector<int> shared;
    {
      const SortThreads threads([&runs](std::size_t count, const SortThreads::Part& part) {
        ++runs;
        parallel_chunks::RunParts(count, part);
      });
      shared = rows_.SortedOrder(kSales, keys);
    }
    EXPECT_GT(runs, 0) << keys.key[0];
    EXPECT_EQ(shared, alone) << keys.key[0];
  }
}

// The sample's purchase rows as customer, order number and units.
std::vector<std::string> Texts(const CKaufRows& rows) {
  std::vector<std::string> texts;
  for (const CKaufListe& row : rows) {
    texts.push_back(std::to_string(row.GetKundenNr()) + " " + row.GetBestellNr().ToUtf8() + " " +
                    std::to_string(row.GetEinheiten()));
  }
  return texts;
}

using PurchaseListStorage = ListDocumentFixture;

// A rebuild of the purchase list fills the memory of the rows it replaces,
// with the same rows, so that a large list takes no new memory at every
// switch to it.
TEST_F(PurchaseListStorage, ARebuildFillsTheMemoryOfTheRowsItReplaces) {
  doc->ShowList(kKaufListe, CListDocument::kModeAll, false);
  CKaufRows& rows = doc->Rows.Get<kKaufListe>();
  const std::vector<std::string> before = Texts(rows);
  ASSERT_FALSE(before.empty());
  const CKaufListe* memory = rows.Items().data();
  doc->ShowList(kKunde, CListDocument::kModeAll, false);
  doc->ShowList(kKaufListe, CListDocument::kModeAll, false);
  EXPECT_EQ(rows.Items().data(), memory);
  EXPECT_EQ(Texts(rows), before);
}

// Storage far larger than the rows can take is given back, not kept.
TEST_F(PurchaseListStorage, StorageFarLargerThanTheRowsNeedIsGivenBack) {
  constexpr int kFilter = CDatabaseSet::kDataFilter;
  const std::size_t sales = static_cast<std::size_t>(doc->Databases.Umsaetze.GetCount());
  std::vector<CKaufListe> storage;
  storage.reserve(100 * sales + 100);
  const std::vector<CKaufListe> rows =
      list_extraction::GetLinkedKaufListe(doc->Databases, kFilter, kFilter, std::move(storage));
  EXPECT_FALSE(rows.empty());
  EXPECT_LE(rows.capacity(), sales);
}

}  // namespace
