#include "lists/CommandState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "ListDocumentFixture.h"
#include "lists/CommandTable.h"

namespace {

const std::set<int> kInvoices = {32840, 32841, 32842, 32843, 32844, 32845, 32846, 32847};

std::set<int> Union(std::initializer_list<std::set<int>> sets) {
  std::set<int> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

// What fails on any list with rows but without a current row, other than the
// sales and target-plan lists.
const std::set<int> kNoCurrentRow = Union({{32790, 32827, 32831, 32853}, kInvoices});
// What fails on a list without rows besides.
const std::set<int> kNoRows = Union({kNoCurrentRow, {32780, 57607, 57609, 32791}});

class CommandStateTest : public ListDocumentFixture {
 protected:
  void ShowWithCurrentRow(int kind, int row) {
    doc->ShowList(kind, CListDocument::kModeAll, false);
    doc->SetListState(kind, {doc->Lists[kind].RowCount, row, row});
  }
};

TEST_F(CommandStateTest, EveryCommandFollowsItsRuleForEachDocumentState) {
  struct Case {
    const char* state;
    std::function<void(CListDocument&)> setUp;
    std::set<int> failing;  // the commands whose rule does not hold; every other one holds
  };
  const auto emptyAll = [](CListDocument& d) {
    d.Databases.ForEachSlot([](auto& slot) { slot.Clear(); });
  };
  const Case cases[] = {
      {"empty databases",
       [&](CListDocument& d) {
         emptyAll(d);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoRows, {32792, 32793, 32801, 32804, 32810, 32820, 32821, 32825, 32830, 32832, 32835,
                        32852, 32871}})},
      {"customer list without a current row", [](CListDocument&) {}, kNoCurrentRow},
      {"one-row search result with a current row",
       [](CListDocument& d) {
         d.Lists[kKunde].SuchParam.SetText(CStr("Huber"));
         d.Lists[kKunde].SuchParam.SetFieldMask(std::uint64_t{1} << 5);
         d.ShowList(kKunde, CListDocument::kModeSearch, false);
         d.SetListState(kKunde, {1, 0, 0});
       },
       {32791, 32827, 32831, 32853, 32840, 32841, 32842, 32843, 32844, 32845, 32846, 32847}},
      {"empty search result while the filtered list has rows",
       [](CListDocument& d) {
         d.Lists[kKunde].SuchParam.SetText(CStr("Niemand"));
         d.Lists[kKunde].SuchParam.SetFieldMask(std::uint64_t{1} << 5);
         d.ShowList(kKunde, CListDocument::kModeSearch, false);
       },
       kNoRows},
      {"data filter hiding every customer",
       [](CListDocument& d) {
         d.Databases.DatFilter.SetKunFilter(16);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoRows, {32792, 32793, 32801, 32804, 32810, 32830, 32832}})},
      {"sales list with a current row", [this](CListDocument&) { ShowWithCurrentRow(kUmsatz, 1); },
       {32827, 32853}},
      {"sales list without a current row",
       [](CListDocument& d) { d.ShowList(kUmsatz, CListDocument::kModeAll, false); }, kNoCurrentRow},
      {"product list, current product with customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kProdukt, 2);
         d.Rows.Get<kProdukt>()[2].SetKundenBzr1(1);
       },
       Union({kInvoices, {32831, 32853}})},
      {"product list, current product without customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kProdukt, 2);
         d.Rows.Get<kProdukt>()[2].SetKundenBzr1(0);
       },
       Union({kInvoices, {32827, 32831, 32853}})},
      {"group list, current group with customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kGruppe, 0);
         d.Rows.Get<kGruppe>()[0].SetKundenBzr1(3);
       },
       Union({kInvoices, {32831, 32853}})},
      {"group list, current group without customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kGruppe, 0);
         d.Rows.Get<kGruppe>()[0].SetKundenBzr1(0);
       },
       Union({kInvoices, {32827, 32831, 32853}})},
      {"target-plan list with a current row", [this](CListDocument&) { ShowWithCurrentRow(kZielPlan, 0); },
       Union({kInvoices, {32827, 32831}})},
      {"no target plan is the current one",
       [](CListDocument& d) {
         for (int i = 0; i < d.Databases.ZielPlaene.GetCount(); ++i) {
           d.Databases.ZielPlaene.At(i).SetStatus(CZielPlan::kFuture);
         }
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32852}})},
      {"no product group",
       [](CListDocument& d) {
         d.Databases.Gruppen.Clear();
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32820, 32825, 32871}})},
      {"one product group",
       [](CListDocument& d) {
         d.Databases.Gruppen.RemoveAt(1, 2);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32871}})},
      {"no product although customers exist",
       [](CListDocument& d) {
         d.Databases.Produkte.Clear();
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32821, 32830, 32835}})},
      {"89999 customers",
       [](CListDocument& d) {
         d.Databases.Kunden.Adopt(std::vector<CKunde>(89999, d.Databases.Kunden.At(0)), 89999);
         d.ShowList(kGruppe, CListDocument::kModeAll, false);
       },
       kNoCurrentRow},
      {"90000 customers",
       [](CListDocument& d) {
         d.Databases.Kunden.Adopt(std::vector<CKunde>(90000, d.Databases.Kunden.At(0)), 90000);
         d.ShowList(kGruppe, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32800, 32803}})},
      {"9999 product groups",
       [](CListDocument& d) {
         d.Databases.Gruppen.Adopt(std::vector<CGruppe>(9999, d.Databases.Gruppen.At(0)), 9999);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {32824}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    doc = MakeDocument();
    c.setUp(*doc);
    for (const CommandInfo& command : CommandTable::Commands()) {
      EXPECT_EQ(CommandRuleHolds(command.id, *doc), c.failing.count(command.id) == 0) << command.id;
    }
  }
}

TEST_F(CommandStateTest, MarksFollowTheChildrenModeAndTheStartOptions) {
  doc->ShowList(kProdukt, CListDocument::kModeAll, false);  // another list than the children's
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    doc->Databases.DatFilter.SetKinderModus(mode);
    const FrameState state = ComputeFrameState(doc.get(), {}, [](int) { return true; });
    for (int id : {32805, 32806, 32807}) {
      EXPECT_EQ(state.Command(id).checked, id - 32805 == mode) << id;
      EXPECT_TRUE(state.Command(id).enabled) << id;
    }
  }
  const struct {
    bool bkup, meld, ziel;
  } options[] = {{true, false, false}, {false, true, true}, {false, false, false}};
  for (const auto& o : options) {
    doc->AutoBkup = o.bkup;
    doc->AutoMeld = o.meld;
    doc->AutoZiel = o.ziel;
    const FrameState state = ComputeFrameState(doc.get(), {}, [](int) { return true; });
    EXPECT_EQ(state.Command(32862).checked, o.bkup);
    EXPECT_EQ(state.Command(32863).checked, o.meld);
    EXPECT_EQ(state.Command(32864).checked, o.ziel);
  }
}

}  // namespace
