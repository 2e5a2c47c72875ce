#include "lists/CListRebuildBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ListDocumentFixture.h"
#include "database/slots/DatabaseFlags.h"

namespace {

using AtEnd = CListRebuildBatch::AtEnd;

// Counts the rebuilds of the shown list by the view updates they end with.
class CListRebuildBatchTest : public ListDocumentFixture {
 protected:
  CListRebuildBatchTest() {
    doc->AddViewListener([this](bool, bool) { ++rebuilds; });
  }

  void Notify() { doc->Databases.NotifyChanged(kDbKunden); }

  int rebuilds = 0;
};

// A change notice fetches the shown list again in its mode and counts the
// filtered rows again.
TEST_F(CListRebuildBatchTest, ANoticeRebuildsTheShownListAndItsCounts) {
  const int before = doc->Lists[kKunde].RowCount;
  ASSERT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), before);
  doc->Databases.Kunden.Insert(test_records::Kunde(list_sample::kAnnaBerger, {.nr = 10010}));
  rebuilds = 0;
  Notify();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(doc->ListKind, kKunde);
  EXPECT_EQ(doc->Lists[kKunde].RowCount, before + 1);
  EXPECT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), before + 1);
}

// A notice fetches the shown list again only when its databases are among
// those the list is made of, and at most once; the other lists made of them
// become stale until they are shown again.
TEST_F(CListRebuildBatchTest, ANoticeRebuildsOnlyAShownListItsDatabasesMakeUp) {
  const struct {
    int shown;
    int flags;
    int fetches;
    std::vector<int> stale;  // the lists marked stale, besides the shown one
  } cases[] = {
      {kKunde, kDbKunden, 1, {kUmsatz, kGebListe, kKaufListe, kKinder, kTermin, kUrlaub, kZielPlan}},
      {kKunde, kDbProdukte, 0, {kProdukt, kUmsatz, kGruppe, kKaufListe, kTermin, kZielPlan}},
      {kGebListe, kDbUmsaetze | kDbProdukte, 0,
       {kKunde, kProdukt, kUmsatz, kGruppe, kKaufListe, kTermin, kZielPlan}},
      {kProdukt, kDbUmsaetze, 1, {kKunde, kUmsatz, kGruppe, kKaufListe, kTermin, kZielPlan}},
      {kUrlaub, kDbZielPlaene, 0, {kZielPlan}},
      {kZielPlan, kDbZielPlaene, 1, {}},
      {kKinder, kDbNone, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    doc = MakeDocument();
    for (int kind = 0; kind < kRecordTypeCount; ++kind) doc->ShowList(kind, CListDocument::kModeAll, false);
    doc->ShowList(c.shown, CListDocument::kModeAll, false);
    const int before = doc->GetFetchCount();
    doc->Databases.NotifyChanged(c.flags);
    EXPECT_EQ(doc->GetFetchCount() - before, c.fetches);
    for (int kind = 0; kind < kRecordTypeCount; ++kind) {
      const bool stale = std::find(c.stale.begin(), c.stale.end(), kind) != c.stale.end();
      EXPECT_EQ(doc->IsStale(kind), stale) << kind;
    }
  }
  doc->ShowList(kZielPlan, CListDocument::kModeAll, false);
  EXPECT_FALSE(doc->IsStale(kZielPlan));
}

// The counts of the enable rules are taken again only for the lists the
// notice's databases make up.
TEST_F(CListRebuildBatchTest, ANoticeRecountsOnlyTheListsOfItsDatabases) {
  CDatabaseSet& db = doc->Databases;
  const int kunden = doc->Counts.ListCount(db, kKunde);
  const int produkte = doc->Counts.ListCount(db, kProdukt);
  db.Kunden.Insert(test_records::Kunde(list_sample::kAnnaBerger, {.nr = 10010}));
  CProdukt produkt = db.Produkte.At(0);
  produkt.SetBestellNr(CStr("Z-999"));
  db.Produkte.Insert(produkt);
  db.NotifyChanged(kDbProdukte);
  EXPECT_EQ(doc->Counts.ListCount(db, kKunde), kunden);
  EXPECT_EQ(doc->Counts.ListCount(db, kProdukt), produkte + 1);
  db.NotifyChanged(kDbKunden);
  EXPECT_EQ(doc->Counts.ListCount(db, kKunde), kunden + 1);
}

// After a dialog the shown list is fetched again only when data it is made
// of or the criteria it was built with changed meanwhile.
TEST_F(CListRebuildBatchTest, RefreshingFetchesOnlyWhatChanged) {
  const struct {
    const char* what;
    int mode;
    std::function<void(CListDocument&)> change;
    int fetches;
  } cases[] = {
      {"nothing", CListDocument::kModeAll, [](CListDocument&) {}, 0},
      {"the data filter", CListDocument::kModeAll,
       [](CListDocument& d) { d.Databases.DatFilter.SetKunFilter(1); }, 1},
      {"the sort keys", CListDocument::kModeAll,
       [](CListDocument& d) { d.Lists[kKunde].SortKeys = CSortKeys{1, 0, 0, -1, 1, 1}; }, 1},
      {"the search of another mode", CListDocument::kModeAll,
       [](CListDocument& d) { d.Lists[kKunde].SuchParam.SetText(CStr("Graz")); }, 0},
      {"the search shown", CListDocument::kModeSearch,
       [](CListDocument& d) { d.Lists[kKunde].SuchParam.SetText(CStr("Graz")); }, 1},
      {"a notice kept by a batch", CListDocument::kModeAll,
       [](CListDocument& d) {
         const CListRebuildBatch keep(d, AtEnd::kKeep);
         d.Databases.NotifyChanged(kDbKunden);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    doc = MakeDocument();
    doc->Lists[kKunde].SuchParam.SetFieldMask(~std::uint64_t{0});
    doc->ShowList(kKunde, c.mode, false);
    c.change(*doc);
    const int before = doc->GetFetchCount();
    doc->RefreshShownList();
    EXPECT_EQ(doc->GetFetchCount() - before, c.fetches);
  }
}

// Inside a batch nothing is rebuilt; at its end the list is rebuilt at most
// once, as the batch says.
TEST_F(CListRebuildBatchTest, ABatchRebuildsAtMostOnceAtItsEnd) {
  const struct {
    const char* name;
    std::optional<AtEnd> atEnd;  // none: no batch
    int notices;
    int rebuilds;
  } cases[] = {
      {"no batch, one notice", std::nullopt, 1, 1},
      {"no batch, two notices", std::nullopt, 2, 2},
      {"if changed, two notices", AtEnd::kRebuildIfChanged, 2, 1},
      {"if changed, no notice", AtEnd::kRebuildIfChanged, 0, 0},
      {"rebuild, no notice", AtEnd::kRebuild, 0, 1},
      {"rebuild, two notices", AtEnd::kRebuild, 2, 1},
      {"keep, two notices", AtEnd::kKeep, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rebuilds = 0;
    {
      std::optional<CListRebuildBatch> batch;
      if (c.atEnd) batch.emplace(*doc, *c.atEnd);
      for (int i = 0; i < c.notices; ++i) Notify();
      if (c.atEnd) {
        EXPECT_EQ(rebuilds, 0);
      }
    }
    EXPECT_EQ(rebuilds, c.rebuilds);
  }
}

// A batch inside another leaves the rebuild to the outer one.
TEST_F(CListRebuildBatchTest, AnInnerBatchLeavesTheRebuildToTheOuterOne) {
  {
    const CListRebuildBatch outer(*doc);
    {
      const CListRebuildBatch keep(*doc, AtEnd::kKeep);
      Notify();
    }
    EXPECT_EQ(rebuilds, 0);
    {
      const CListRebuildBatch inner(*doc);
      Notify();
    }
    EXPECT_EQ(rebuilds, 0);
  }
  EXPECT_EQ(rebuilds, 1);
  {
    const CListRebuildBatch outer(*doc);
    const CListRebuildBatch keep(*doc, AtEnd::kKeep);
    Notify();
  }
  EXPECT_EQ(rebuilds, 1);
}

}  // namespace
