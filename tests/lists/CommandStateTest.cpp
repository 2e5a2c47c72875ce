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

using namespace CommandId;

const std::set<int> kInvoices = {kRechnung1, kRechnung2, kRechnung3, kRechnung4, kRechnung5, kRechnung6, kRechnung7, kRechnung8};

std::set<int> Union(std::initializer_list<std::set<int>> sets) {
  std::set<int> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

// What fails on any list with rows but without a current row, other than the
// sales and target-plan lists.
const std::set<int> kNoCurrentRow = Union({{kKopieren, kTopKundenliste, kUmsatzFortsetzen, kPlanungsgrafik}, kInvoices});
// What fails on a list without rows besides.
const std::set<int> kNoRows = Union({kNoCurrentRow, {kTextdatei, kDrucken, kSeitenansicht, kSortieren}});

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
       Union({kNoRows, {kSuchen, kExtrahieren, kKundenkartei, kKundenanalyse, kTerminservicekarte, kNeuesProdukt, kProduktkartei, kGruppenkartei, kNeuerUmsatz, kUmsatzkartei, kDemowaren,
                        kZielverfolgung, kProGrpAnalyse}})},
      {"customer list without a current row", [](CListDocument&) {}, kNoCurrentRow},
      {"one-row search result with a current row",
       [](CListDocument& d) {
         d.Lists[kKunde].SuchParam.SetText(CStr("Huber"));
         d.Lists[kKunde].SuchParam.SetFieldMask(std::uint64_t{1} << 5);
         d.ShowList(kKunde, CListDocument::kModeSearch, false);
         d.SetListState(kKunde, {1, 0, 0});
       },
       {kSortieren, kTopKundenliste, kUmsatzFortsetzen, kPlanungsgrafik, kRechnung1, kRechnung2, kRechnung3, kRechnung4, kRechnung5, kRechnung6, kRechnung7, kRechnung8}},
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
       Union({kNoRows, {kSuchen, kExtrahieren, kKundenkartei, kKundenanalyse, kTerminservicekarte, kNeuerUmsatz, kUmsatzkartei}})},
      {"sales list with a current row and invoice layouts with lines",
       [this](CListDocument& d) {
         for (int n = 0; n < CRechnungsLayoutArray::kLayoutCount; ++n) d.RechnungsLayouts[n].Zeilen = 1;
         ShowWithCurrentRow(kUmsatz, 1);
       },
       {kTopKundenliste, kPlanungsgrafik}},
      {"sales list without a current row",
       [](CListDocument& d) { d.ShowList(kUmsatz, CListDocument::kModeAll, false); }, kNoCurrentRow},
      {"product list, current product with customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kProdukt, 2);
         d.Databases.Produkte.At(d.Rows.Get<kProdukt>().SlotIndex(2)).SetKundenBzr1(1);
       },
       Union({kInvoices, {kUmsatzFortsetzen, kPlanungsgrafik}})},
      {"product list, current product without customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kProdukt, 2);
         d.Databases.Produkte.At(d.Rows.Get<kProdukt>().SlotIndex(2)).SetKundenBzr1(0);
       },
       Union({kInvoices, {kTopKundenliste, kUmsatzFortsetzen, kPlanungsgrafik}})},
      {"group list, current group with customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kGruppe, 0);
         d.Databases.Gruppen.At(d.Rows.Get<kGruppe>().SlotIndex(0)).SetKundenBzr1(3);
       },
       Union({kInvoices, {kUmsatzFortsetzen, kPlanungsgrafik}})},
      {"group list, current group without customers",
       [this](CListDocument& d) {
         ShowWithCurrentRow(kGruppe, 0);
         d.Databases.Gruppen.At(d.Rows.Get<kGruppe>().SlotIndex(0)).SetKundenBzr1(0);
       },
       Union({kInvoices, {kTopKundenliste, kUmsatzFortsetzen, kPlanungsgrafik}})},
      {"target-plan list with a current row", [this](CListDocument&) { ShowWithCurrentRow(kZielPlan, 0); },
       Union({kInvoices, {kTopKundenliste, kUmsatzFortsetzen}})},
      {"no target plan is the current one",
       [](CListDocument& d) {
         for (int i = 0; i < d.Databases.ZielPlaene.GetCount(); ++i) {
           d.Databases.ZielPlaene.At(i).SetStatus(CZielPlan::kFuture);
         }
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {kZielverfolgung}})},
      {"no product group",
       [](CListDocument& d) {
         d.Databases.Gruppen.Clear();
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {kNeuesProdukt, kGruppenkartei, kProGrpAnalyse}})},
      {"one product group",
       [](CListDocument& d) {
         d.Databases.Gruppen.RemoveAt(1, 2);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {kProGrpAnalyse}})},
      {"no product although customers exist",
       [](CListDocument& d) {
         d.Databases.Produkte.Clear();
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {kProduktkartei, kNeuerUmsatz, kDemowaren}})},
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
       Union({kNoCurrentRow, {kNeuerKunde, kKundenImport}})},
      {"9999 product groups",
       [](CListDocument& d) {
         d.Databases.Gruppen.Adopt(std::vector<CGruppe>(9999, d.Databases.Gruppen.At(0)), 9999);
         d.ShowList(kKunde, CListDocument::kModeAll, false);
       },
       Union({kNoCurrentRow, {kNeueGruppe}})},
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
    for (int id : {kKinderOhneNr, kKinderMitNr, kAlleKinder}) {
      EXPECT_EQ(state.Command(id).checked, id - kKinderOhneNr == mode) << id;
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
    EXPECT_EQ(state.Command(kAutoBkup).checked, o.bkup);
    EXPECT_EQ(state.Command(kAutoMeld).checked, o.meld);
    EXPECT_EQ(state.Command(kAutoZiel).checked, o.ziel);
  }
}

}  // namespace

namespace {

// The invoice commands: each takes its layout's name as its caption and is
// enabled only for marked sales rows of one customer that fit its layout's
// position list.
class InvoiceCommandTest : public ListDocumentFixture {
 protected:
  // The sales list with rows first..last marked, all of customer 10001 but
  // those listed as another customer's.
  void MarkSales(int first, int last, std::initializer_list<int> otherCustomer = {}) {
    doc->ShowList(kUmsatz, CListDocument::kModeAll, false);
    const auto& rows = doc->Rows.Get<kUmsatz>();
    ASSERT_GT(static_cast<int>(rows.size()), last);
    // The rows show the stored sales, changed here where they lie.
    const auto sale = [&](int row) -> CUmsatz& {
      return doc->Databases.Umsaetze.At(rows.SlotIndex(row));
    };
    for (int row = first; row <= last; ++row) sale(row).SetKundenNr(10001);
    for (int row : otherCustomer) sale(row).SetKundenNr(10002);
    doc->SetListState(kUmsatz, {doc->Lists[kUmsatz].RowCount, first, last});
  }
  CommandState Invoice(int layoutNumber) const {
    return ComputeCommand(kRechnung1 + layoutNumber - 1, doc.get(), BarVisibility{},
                          [](int) { return true; });
  }
};

TEST_F(InvoiceCommandTest, EnabledForMarkedRowsOfOneCustomerThatFitTheLayout) {
  struct Case {
    const char* state;
    std::function<void()> setUp;
    int lines;  // of layout 3
    bool enabled;
  };
  const Case cases[] = {
      {"three rows of one customer, three lines", [this] { MarkSales(0, 2); }, 3, true},
      {"one row, one line", [this] { MarkSales(1, 1); }, 1, true},
      {"a second customer's row", [this] { MarkSales(0, 2, {2}); }, 3, false},
      {"more rows than lines", [this] { MarkSales(0, 3); }, 3, false},
      {"a layout without lines", [this] { MarkSales(0, 0); }, 0, false},
      {"the most lines a layout holds", [this] { MarkSales(0, 3); }, 99, true},
      {"sales list without a current row",
       [this] { doc->ShowList(kUmsatz, CListDocument::kModeAll, false); }, 3, false},
      {"another list with a current row",
       [this] {
         doc->ShowList(kKunde, CListDocument::kModeAll, false);
         doc->SetListState(kKunde, {doc->Lists[kKunde].RowCount, 0, 0});
       },
       3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    doc = MakeDocument();
    doc->RechnungsLayouts[2].Zeilen = c.lines;
    c.setUp();
    EXPECT_EQ(Invoice(3).enabled, c.enabled);
    EXPECT_EQ(CommandRuleHolds(kRechnung3, *doc), c.enabled);
    // The other layouts have no lines.
    EXPECT_FALSE(Invoice(4).enabled);
  }
}

TEST_F(InvoiceCommandTest, CaptionsNameTheLayouts) {
  doc->RechnungsLayouts[2].SetName("Rechnung für Kosmetik");
  EXPECT_EQ(Invoice(3).caption.ToUtf8(), "Rechnung für Kosmetik ...\tStrg+3");
  EXPECT_EQ(Invoice(8).caption.ToUtf8(), "Rechnungslayout 8 ...\tStrg+8");
  doc->RechnungsLayouts[2].SetName("");
  EXPECT_EQ(Invoice(3).caption.ToUtf8(), "Rechnungslayout 3 ...\tStrg+3");
  // The caption shows whether or not the command is enabled.
  EXPECT_FALSE(Invoice(3).enabled);
}

}  // namespace
