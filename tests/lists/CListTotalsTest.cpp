#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "lists/CListRows.h"
#include "lists/CListTotals.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "RecordBuilders.h"
#include "text/CStr.h"

namespace {

using Texts = std::array<std::string, CListTotals::kValueCount>;

std::string Utf8(const CStr& text) { return text.ToUtf8(); }

// A small data set: rows of every kind with sums, each list with one row
// after the two marked ones that must not count, and sales that the customer
// counts of products and groups scan.
class CListTotalsTest : public ::testing::Test {
 protected:
  CListTotalsTest() {
    db.BZR1 = CDateWindow(CDatum(2023, 1, 1), CDatum(2023, 12, 31));  // 12 months
    db.BZR2 = CDateWindow(CDatum(2022, 1, 1), CDatum(2022, 6, 30));   // 6 months
    FillCustomers();
    FillProducts();
    FillGroups();
    FillSmallLists();
    FillSales();
  }

  // Marks rows 0 and 1 of the three-row list of the kind and updates.
  void UpdateMarked(int kind) { Update(kind, 3, 0, 1); }
  void Update(int kind, int rowCount, int cur, int end) {
    totals.Update({kind, rowCount, cur, end}, rows, db);
  }

  Texts Labels() const {
    Texts texts;
    for (int i = 0; i < CListTotals::kValueCount; ++i) texts[i] = Utf8(totals.GetLabel(i));
    return texts;
  }
  Texts Values() const {
    Texts texts;
    for (int i = 0; i < CListTotals::kValueCount; ++i) texts[i] = Utf8(totals.GetValue(i));
    return texts;
  }

  // The lists of stored records are views: their rows lie in slots of their
  // own (listDb), apart from the sales that the customer counts scan.
  template <int Kind>
  void SetRows(std::vector<record_kinds::RowOf<Kind>> records) {
    const int count = static_cast<int>(records.size());
    auto& slot = RecordKind<Kind>::Slot(listDb);
    slot.Adopt(std::move(records), count);
    std::vector<int> indexes(static_cast<std::size_t>(count));
    std::iota(indexes.begin(), indexes.end(), 0);
    rows.Get<Kind>() = {slot, indexes};
  }
  void SetSalesRows(std::vector<CUmsatz> sales) { SetRows<kUmsatz>(std::move(sales)); }

  TestPlatform platform;
  CDatabaseSet db;
  CDatabaseSet listDb;
  CListRows rows;
  CListTotals totals;

 private:
  template <typename R>
  static void SetArtikel(R& r, double einheiten, double umsatz1, double umsatz2,
                         double terminUmsatz1, double terminUmsatz2) {
    r.SetEinheitenBzr1(einheiten);
    r.SetEinheitenBzr2(2);
    r.SetUmsatzBzr1(umsatz1);
    r.SetUmsatzBzr2(umsatz2);
    r.SetTerminUmsatzBzr1(terminUmsatz1);
    r.SetTerminUmsatzBzr2(terminUmsatz2);
    r.SetKundenBzr1(500);  // the row's own counts are not added up
    r.SetKundenBzr2(500);
  }

  // Customer rows with the figures of both periods that the totals add.
  void FillCustomers() {
    using test_records::Kunde;
    SetRows<kKunde>({Kunde({.umsatzBzr1 = 120, .umsatzBzr2 = 30, .terminAnzahlBzr1 = 2,
                            .terminAnzahlBzr2 = 1, .terminUmsatzBzr1 = 60, .terminUmsatzBzr2 = 15}),
                     Kunde({.umsatzBzr1 = 120, .umsatzBzr2 = 30, .terminAnzahlBzr1 = 1,
                            .terminAnzahlBzr2 = 1, .terminUmsatzBzr1 = 30, .terminUmsatzBzr2 = 15}),
                     Kunde({.umsatzBzr1 = 999, .umsatzBzr2 = 999, .terminAnzahlBzr1 = 9,
                            .terminAnzahlBzr2 = 9, .terminUmsatzBzr1 = 999,
                            .terminUmsatzBzr2 = 999})});
  }

  void FillProducts() {
    std::vector<CProdukt> produkte(3);
    const char* numbers[] = {"A-1", "B-2", "C-3"};
    for (int i = 0; i < 3; ++i) {
      produkte[i].SetBestellNr(CStr(numbers[i]));
      SetArtikel(produkte[i], i == 0 ? 4 : 6, 100, 50, 50, i == 0 ? 10 : 15);
    }
    produkte[0].SetDemoEinheiten(2);
    produkte[0].SetDemoWert(10.5);
    produkte[1].SetDemoEinheiten(3);
    produkte[1].SetDemoWert(20);
    produkte[2].SetDemoEinheiten(99);
    SetRows<kProdukt>(std::move(produkte));
  }

  void FillGroups() {
    std::vector<CGruppe> gruppen(3);
    for (short i = 0; i < 3; ++i) {
      gruppen[i].SetGruppenNr(static_cast<short>(i + 1));
      SetArtikel(gruppen[i], i == 0 ? 4 : 6, 100, 50, 50, i == 0 ? 10 : 15);
      gruppen[i].SetTerminAnzahlBzr1(i == 0 ? 2 : 1);
      gruppen[i].SetTerminAnzahlBzr2(1);
    }
    SetRows<kGruppe>(std::move(gruppen));
  }

  void FillSmallLists() {
    std::vector<CUmsatz> sales(3);
    sales[0].SetEinheiten(2);
    sales[0].SetGesamtBetrag(20.5);
    sales[1].SetEinheiten(1.5);
    sales[1].SetGesamtBetrag(10);
    sales[2].SetEinheiten(100);
    SetSalesRows(sales);

    std::vector<CKaufListe> purchases(3);
    purchases[0].SetEinheiten(2);
    purchases[0].SetUmsatz(12.25);
    purchases[1].SetEinheiten(3);
    purchases[1].SetUmsatz(7.75);
    purchases[2].SetUmsatz(100);
    rows.Get<kKaufListe>() = CKaufRows(listDb.Umsaetze, std::move(purchases));

    std::vector<CTermin> appointments(3);
    appointments[0].SetUmsatz(40);
    appointments[1].SetUmsatz(2.5);
    appointments[2].SetUmsatz(100);
    SetRows<kTermin>(std::move(appointments));

    using Z = CZielPlan;
    std::vector<CZielPlan> plans(3);
    plans[0].SetUmsatz(Z::kPlan, 1000);
    plans[0].SetUmsatz(Z::kIst, 800);
    plans[1].SetUmsatz(Z::kPlan, 500);
    plans[1].SetUmsatz(Z::kIst, 450);
    plans[0].SetAnzahl(Z::kTermine, Z::kPlan, 10);
    plans[0].SetAnzahl(Z::kTermine, Z::kIst, 8);
    plans[1].SetAnzahl(Z::kTermine, Z::kPlan, 5);
    plans[1].SetAnzahl(Z::kTermine, Z::kIst, 4);
    plans[0].SetAnzahl(Z::kNeukunden, Z::kPlan, 4);
    plans[0].SetAnzahl(Z::kNeukunden, Z::kIst, 5);
    plans[1].SetAnzahl(Z::kNeukunden, Z::kIst, 1);
    plans[0].SetAnzahl(Z::kPartner, Z::kPlan, 2);
    plans[2].SetUmsatz(Z::kIst, 99999);
    SetRows<kZielPlan>(std::move(plans));

    rows.Get<kGebListe>().resize(3);
    SetRows<kKinder>(std::vector<CKinder>(3));
    SetRows<kUrlaub>(std::vector<CUrlaub>(3));
  }

  void AddSale(int kunde, const char* bestellNr, short gruppe, const CDatum& kauf,
               double einheiten = 1, const CDatum& termin = CDatum()) {
    CUmsatz sale;
    sale.SetKundenNr(kunde);
    sale.SetBestellNr(CStr(bestellNr));
    sale.SetGruppenNr(gruppe);
    sale.SetKaufDatum(kauf);
    sale.SetTerminDatum(termin);
    sale.SetEinheiten(einheiten);
    db.Umsaetze.Insert(sale);
  }

  // Buyers of the marked products A-1, B-2 (groups 1, 2): in BZR1 customers
  // 1, 4 and 6, in BZR2 customers 1 and 2.
  void FillSales() {
    AddSale(1, "A-1", 1, CDatum(2023, 3, 5));
    AddSale(1, "B-2", 2, CDatum(2023, 3, 6));  // the same customer again
    AddSale(1, "A-1", 1, CDatum(2022, 3, 1));
    AddSale(2, "A-1", 1, CDatum(2022, 2, 1));
    AddSale(2, "A-1", 1, CDatum(2023, 2, 1), 0);                               // no units
    AddSale(3, "C-3", 3, CDatum(2023, 2, 1));                                  // not marked
    AddSale(4, "B-2", 2, CDatum(2020, 1, 1), 1, CDatum(2023, 12, 31, 15, 0));  // at an appointment
    AddSale(5, "A-1", 1, CDatum(2024, 1, 1));                                  // after both periods
    AddSale(6, "A-1", 1, CDatum(2023, 1, 1));
  }
};

struct PageCase {
  int kind;
  int page;
  std::string param;
  Texts labels;
  Texts values;
};

const Texts kComparison = {"BZR1:", "BZR2:", "Differenz:", "Steigerung [%]:"};
const Texts kSingle = {"Wert:", "", "", ""};
const Texts kPlan = {"Plan:", "Ist:", "Differenz:", "Erreicht [%]:"};

TEST_F(CListTotalsTest, TextsOfEveryPageOfEveryKindOverTheMarkedRows) {
  const std::vector<PageCase> cases = {
      {0, 0, "Umsatz [€]", kComparison, {"240,00 ", "60,00 ", "+180,00 ", "+300,0 "}},
      {0, 1, "Mittlerer Monatsumsatz [€]", kComparison, {"10,00 ", "5,00 ", "+5,00 ", "+100,0 "}},
      {0, 2, "Terminanzahl", kComparison, {"3 ", "2 ", "+1 ", "+50,0 "}},
      {0, 3, "Terminumsatz [€]", kComparison, {"90,00 ", "30,00 ", "+60,00 ", "+200,0 "}},
      {0, 4, "Mittlerer Terminumsatz [€]", kComparison, {"30,00 ", "15,00 ", "+15,00 ", "+100,0 "}},
      {0, 5, "Nachbestellanteil [%]", kComparison, {"62,5 ", "50,0 ", "+12,5 ", "+25,0 "}},
      {1, 0, "Einheiten Demowarenbestand", kSingle, {"5,00 ", "", "", ""}},
      {1, 1, "Wert Demowarenbestand [€]", kSingle, {"30,50 ", "", "", ""}},
      {1, 2, "Vermittelte Einheiten", kComparison, {"10,00 ", "4,00 ", "+6,00 ", "+150,0 "}},
      {1, 3, "Umsatz [€]", kComparison, {"200,00 ", "100,00 ", "+100,00 ", "+100,0 "}},
      {1, 4, "Terminumsatz [€]", kComparison, {"100,00 ", "25,00 ", "+75,00 ", "+300,0 "}},
      {1, 5, "Nachbestellanteil [%]", kComparison, {"50,0 ", "75,0 ", "-25,0 ", "-33,3 "}},
      {1, 6, "Kundenanzahl", kComparison, {"3 ", "2 ", "+1 ", "+50,0 "}},
      {2, 0, "Vermittelte Einheiten", kSingle, {"3,50 ", "", "", ""}},
      {2, 1, "Gesamtbetrag", kSingle, {"30,50 ", "", "", ""}},
      {4, 0, "Vermittelte Einheiten", kComparison, {"10,00 ", "4,00 ", "+6,00 ", "+150,0 "}},
      {4, 1, "Umsatz [€]", kComparison, {"200,00 ", "100,00 ", "+100,00 ", "+100,0 "}},
      {4, 2, "Terminanzahl", kComparison, {"3 ", "2 ", "+1 ", "+50,0 "}},
      {4, 3, "Terminumsatz [€]", kComparison, {"100,00 ", "25,00 ", "+75,00 ", "+300,0 "}},
      {4, 4, "Nachbestellanteil [%]", kComparison, {"50,0 ", "75,0 ", "-25,0 ", "-33,3 "}},
      {4, 5, "Kundenanzahl", kComparison, {"3 ", "2 ", "+1 ", "+50,0 "}},
      {5, 0, "Vermittelte Einheiten", kSingle, {"5,00 ", "", "", ""}},
      {5, 1, "Umsatz [€]", kSingle, {"20,00 ", "", "", ""}},
      {7, 0, "Terminumsatz [€]", kSingle, {"42,50 ", "", "", ""}},
      {9, 0, "Umsatzplanung [€]", kPlan, {"1500,00 ", "1250,00 ", "-250,00 ", "83,3 "}},
      {9, 1, "Terminplanung", kPlan, {"15 ", "12 ", "-3 ", "80,0 "}},
      {9, 2, "Neukundenplanung", kPlan, {"4 ", "6 ", "+2 ", "150,0 "}},
      {9, 3, "Geschäftspartnerplanung", kPlan, {"2 ", "0 ", "-2 ", "0,0 "}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " page " + std::to_string(c.page));
    UpdateMarked(c.kind);
    for (int step = 0; step < c.page; ++step) totals.ChangePage(+1);
    EXPECT_EQ(Utf8(totals.GetCountText()), "2  (Mark.) ");
    EXPECT_EQ(totals.GetPage(c.kind), c.page);
    EXPECT_EQ(Utf8(totals.GetParamName()), c.param);
    EXPECT_EQ(Labels(), c.labels);
    EXPECT_EQ(Values(), c.values);
    EXPECT_TRUE(totals.IsParamShown());
    EXPECT_EQ(totals.CanChangePage(), c.kind != 7);
    for (int slot = 0; slot < CListTotals::kValueCount; ++slot) {
      EXPECT_EQ(totals.IsValueShown(slot), !c.values[slot].empty());
    }
    totals.ChangePage(-c.page);  // back to page 0 for the next case of the kind
  }
}

TEST_F(CListTotalsTest, ListsWithoutSumsShowOnlyTheCount) {
  for (const int kind : {kGebListe, kKinder, kUrlaub}) {
    SCOPED_TRACE(kind);
    Update(kind, 3, -1, -1);
    totals.ChangePage(+1);
    EXPECT_EQ(Utf8(totals.GetCountText()), "3  (Alle) ");
    EXPECT_EQ(totals.GetPage(kind), 0);
    EXPECT_FALSE(totals.IsParamShown());
    EXPECT_FALSE(totals.CanChangePage());
    EXPECT_EQ(Labels(), (Texts{"", "", "", ""}));
    EXPECT_EQ(Values(), (Texts{"", "", "", ""}));
  }
}

TEST_F(CListTotalsTest, CountTextTellsMarkedRowsFromTheWholeList) {
  struct Case {
    int rowCount;
    int cur;
    int end;
    const char* text;
  };
  const Case cases[] = {
      {25, -1, -1, "25  (Alle) "},  // nothing marked: the whole list
      {25, 3, 7, "5  (Mark.) "},   {25, 0, 24, "25  (Alle) "},
      {0, -1, -1, "0  (Alle) "},   {25, 4, 4, "1  (Mark.) "},
      {1, 0, 0, "1  (Alle) "},     {25, 7, 3, "5  (Mark.) "},  // ends in either order
      {25, 20, 40, "5  (Mark.) "},  // an end past the rows stops at the last row
  };
  SetSalesRows(std::vector<CUmsatz>(25));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Update(kUmsatz, c.rowCount, c.cur, c.end);
    EXPECT_EQ(Utf8(totals.GetCountText()), c.text);
  }
}

TEST_F(CListTotalsTest, SingleRowSumsThatRowAlone) {
  Update(kUmsatz, 3, 1, 1);
  EXPECT_EQ(Values()[0], "1,50 ");
}

TEST_F(CListTotalsTest, EmptyListShowsTheValuesOfADefaultRecord) {
  UpdateMarked(kKunde);
  Update(kKunde, 0, -1, -1);
  EXPECT_EQ(Utf8(totals.GetCountText()), "0  (Alle) ");
  EXPECT_EQ(Values(), (Texts{"0,00 ", "0,00 ", "+0,00 ", "+0,0 "}));
  Update(kZielPlan, 0, -1, -1);
  EXPECT_EQ(Values(), (Texts{"0,00 ", "0,00 ", "+0,00 ", "0,0 "}));
}

TEST_F(CListTotalsTest, MeanMonthlyTurnoverIsZeroForAPeriodWithoutMonths) {
  db.BZR2 = CDateWindow();                                        // no dates
  db.BZR1 = CDateWindow(CDatum(2023, 5, 1), CDatum(2023, 4, 1));  // ends before it starts
  UpdateMarked(kKunde);
  totals.ChangePage(+1);
  ASSERT_EQ(Utf8(totals.GetParamName()), "Mittlerer Monatsumsatz [€]");
  EXPECT_EQ(Values(), (Texts{"0,00 ", "0,00 ", "+0,00 ", "+0,0 "}));
  // The other customer pages do not depend on the period length.
  totals.ChangePage(-1);
  EXPECT_EQ(Values()[0], "240,00 ");
}

TEST_F(CListTotalsTest, PagesWrapAtBothEndsAndPagingKeepsTheSums) {
  UpdateMarked(kKunde);
  totals.ChangePage(-1);
  EXPECT_EQ(totals.GetPage(kKunde), 5);
  totals.ChangePage(+1);
  EXPECT_EQ(totals.GetPage(kKunde), 0);

  // Paging only reads the sum record: a changed row shows after the next update.
  listDb.Kunden.At(0).SetUmsatzBzr1(0);
  totals.ChangePage(0);
  EXPECT_EQ(Values()[0], "240,00 ");
  UpdateMarked(kKunde);
  EXPECT_EQ(Values()[0], "120,00 ");

  // A single page stays.
  UpdateMarked(kTermin);
  totals.ChangePage(+1);
  EXPECT_EQ(totals.GetPage(kTermin), 0);
  EXPECT_FALSE(totals.CanChangePage());

  // Each kind keeps its page.
  UpdateMarked(kZielPlan);
  totals.ChangePage(-1);
  UpdateMarked(kKunde);
  EXPECT_EQ(totals.GetPage(kKunde), 0);
  UpdateMarked(kZielPlan);
  EXPECT_EQ(Utf8(totals.GetParamName()), "Geschäftspartnerplanung");
}

TEST_F(CListTotalsTest, PageTablesHaveTheirPageCountsAndNothingBeyond) {
  const std::array<int, kRecordTypeCount> counts = {6, 7, 2, 0, 6, 2, 0, 1, 0, 4};
  const auto& params = CListTotals::TotalsBarParams();
  const auto& labels = CListTotals::TotalsBarLabels();
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(CListTotals::PageCount(kind), counts[kind]);
    for (int page = 0; page < CListTotals::kMaxPages; ++page) {
      const bool used = page < counts[kind];
      EXPECT_EQ(params[kind][page].IsEmpty(), !used);
      EXPECT_EQ(labels[kind][page][0].IsEmpty(), !used);
      EXPECT_EQ(CListTotals::ValueField(kind, page, 0) == 0, !used);
    }
  }
}

TEST_F(CListTotalsTest, PagesSurviveInTheProfile) {
  UpdateMarked(kProdukt);
  totals.ChangePage(-1);  // 6
  UpdateMarked(kZielPlan);
  totals.ChangePage(+1);  // 1
  totals.SaveSettings();
  EXPECT_EQ(platform.profile.GetInt("StatBar", "Param[1]", -1), 6);
  EXPECT_EQ(platform.profile.GetInt("StatBar", "Param[9]", -1), 1);
  EXPECT_EQ(platform.profile.GetInt("StatBar", "Param[3]", -1), 0);

  CListTotals restored;
  restored.LoadSettings();
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    EXPECT_EQ(restored.GetPage(kind), totals.GetPage(kind)) << kind;
  }

  // Values out of a kind's pages keep the current page.
  platform.profile.WriteInt("StatBar", "Param[0]", 6);
  platform.profile.WriteInt("StatBar", "Param[3]", 1);
  platform.profile.WriteInt("StatBar", "Param[9]", -1);
  restored.LoadSettings();
  EXPECT_EQ(restored.GetPage(kKunde), 0);
  EXPECT_EQ(restored.GetPage(kGebListe), 0);
  EXPECT_EQ(restored.GetPage(kZielPlan), 1);
}

}  // namespace
