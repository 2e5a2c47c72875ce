#include "database/extraction/ListExtraction.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/extraction/ListRows.h"
#include "database/files/DatabaseFile.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

// Every mask and selector the data filter's.
constexpr int kFilter = CDatabaseSet::kDataFilter;

namespace fs = std::filesystem;

using Rows = std::vector<std::string>;
using test_records::Kunde;
using test_records::Umsatz;

// Today is 10 March 2009: the age selectors start in 2009 (0), 2008 (1),
// 2007 (2) and 2006 (3); selector 4 holds the years up to 2005.
//
// Customers: 10000 (regular, status 2) with a partner held in the record,
// 10001 (status 64, outside the default mask), 10002 (status 1, its partner
// is customer 10000, no birthday), 10003 (status 4, partner without birthday).
class ListExtractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    set = std::make_unique<CDatabaseSet>();
    AddKunden();
    AddProdukteUndGruppen();
    AddUmsaetze();
    AddKinder();
    AddTermine();
    AddUrlaube();
    AddZielPlaene();
  }

  // A customer of the family "Radove"; the tests name the number, status and first name.
  static inline const test_records::KundeFields kRadove{.anrede = 0, .nachname = "Radove"};

  void AddKunden() {
    CKunde vizo = Kunde(kRadove, {.nr = 10000, .status = 2, .vorname = "Vizo"});
    vizo.SetGeburtsdatum(CDatum(1961, 5, 3));
    vizo.SetGeburtsname(CStr("Rizid"));
    vizo.SetPartnerAnrede(1);
    vizo.SetPartnerVorname(CStr("Rado"));
    vizo.SetPartnerNachname(CStr("Radove"));
    vizo.SetPartnerGeburtsdatum(CDatum(1960, 12, 31));
    CKunde max = Kunde(kRadove, {.nr = 10001, .status = 64, .vorname = "Max"});
    max.SetGeburtsdatum(CDatum(1970, 1, 1));
    CKunde ohne = Kunde(kRadove, {.nr = 10002, .status = 1, .vorname = "Ohne"});
    ohne.SetPartnerNr(10000);
    ohne.SetPartnerGeburtsdatum(CDatum(1961, 5, 3));
    CKunde lena = Kunde(kRadove, {.nr = 10003, .status = 4, .vorname = "Lena"});
    lena.SetGeburtsdatum(CDatum(1980, 8, 24));
    lena.SetPartnerVorname(CStr("Ungenannt"));
    for (const CKunde& k : {lena, max, vizo, ohne}) set->Kunden.Insert(k);
  }

  void AddProdukteUndGruppen() {
    const std::pair<const char*, int> produkte[] = {{"C-3", 1}, {"A-1", 1}, {"B-2", 2}};
    for (const auto& [nr, status] : produkte) {
      CProdukt p;
      p.SetBestellNr(CStr(nr));
      p.SetStatus(status);
      set->Produkte.Insert(p);
    }
    const std::tuple<short, const char*, int> gruppen[] = {
        {3, "Farbe", 1}, {1, "Pflege", 1}, {2, "Duft", 2}};
    for (const auto& [nr, name, status] : gruppen) {
      CGruppe g;
      g.SetGruppenNr(nr);
      g.SetName(CStr(name));
      g.SetStatus(status);
      set->Gruppen.Insert(g);
    }
  }

  // A sale of a cream of group 1 at 10 each, with the head of Vizo Radove; the
  // tests name the customer, status, order number, day, units and total (units
  // times 10), and the days of use and remark of the sales that have them.
  static inline const test_records::UmsatzFields kCreme{.anrede = 0, .vorname = "Vizo",
                                                        .nachname = "Radove", .artikel = "Creme",
                                                        .gruppe = 1, .gruppenBezeichnung = "Pflege",
                                                        .preis = 10};

  void AddUmsaetze() {
    const CUmsatz sales[] = {
        Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1",
                        .kauf = CDatum(2008, 6, 1), .einheiten = 3, .gesamtBetrag = 30,
                        .verbrauchsDauer = 400, .bemerkungen = "alt"}),
        Umsatz(kCreme, {.kundenNr = 10003, .status = 4, .bestellNr = "C-3",
                        .kauf = CDatum(2007, 7, 7), .einheiten = 1, .gesamtBetrag = 10}),
        Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1",
                        .kauf = CDatum(2009, 2, 1), .einheiten = 2, .gesamtBetrag = 20,
                        .verbrauchsDauer = 30, .bemerkungen = "Probe"}),
        Umsatz(kCreme, {.kundenNr = 10001, .status = 64, .bestellNr = "A-1",
                        .kauf = CDatum(2009, 1, 1), .einheiten = 1, .gesamtBetrag = 10}),
        Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "B-2",
                        .kauf = CDatum(2004, 5, 5), .einheiten = 1, .gesamtBetrag = 10}),
        Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1",
                        .kauf = CDatum(2008, 1, 10), .einheiten = 1, .gesamtBetrag = 10,
                        .verbrauchsDauer = 10, .bemerkungen = "ganz alt"}),
    };
    for (const CUmsatz& s : sales) set->Umsaetze.Insert(s);
  }

  void AddKinder() {
    const std::tuple<int, int, const char*, int> kinder[] = {
        {10003, 4, "Dora", 0},
        {10000, 2, "Bert", 10002},
        {10001, 64, "Carl", 0},
        {10000, 2, "Anna", 0}};
    for (const auto& [parent, status, name, own] : kinder) {
      CKinder k;
      k.SetKundenNr(parent);
      k.SetKundenStatus(status);
      k.SetKindVorname(CStr(name));
      k.SetKindKundenNr(own);
      set->Kinder.Insert(k);
    }
  }

  void AddTermine() {
    struct Row {
      int kundenNr, kundenStatus, status;
      CDatum datum;
      std::vector<short> gruppen;
    };
    const Row termine[] = {
        {10000, 2, CTermin::kDone, CDatum(2007, 4, 4, 10, 0, 0), {1, 3, 7}},
        {10000, 2, CTermin::kExpired, CDatum(2008, 5, 5, 10, 0, 0), {1}},
        {10000, 2, CTermin::kDone, CDatum(2009, 2, 1, 18, 0, 0), {1, 2}},
        {10000, 2, CTermin::kPlanned, CDatum(2009, 3, 20, 9, 0, 0), {3}},
        {10001, 64, CTermin::kDone, CDatum(2009, 1, 15, 9, 0, 0), {1}},
        {10003, 4, CTermin::kDone, CDatum(2004, 4, 4, 9, 0, 0), {}},
    };
    for (const Row& r : termine) {
      CTermin t;
      t.SetKundenNr(r.kundenNr);
      t.SetKundenStatus(r.kundenStatus);
      t.SetStatus(r.status);
      t.SetDatum(r.datum);
      CShortArray nummern;
      for (short nr : r.gruppen) nummern.Add(nr);
      t.SetGruppenNummern(nummern);
      set->Termine.Insert(t);
    }
  }

  void AddUrlaube() {
    const std::tuple<int, int, CDatum> urlaube[] = {{10000, 2, CDatum(2006, 8, 1)},
                                                    {10003, 4, CDatum(2003, 3, 3)},
                                                    {10000, 2, CDatum(2009, 6, 1)},
                                                    {10001, 64, CDatum(2008, 7, 7)}};
    for (const auto& [nr, status, abreise] : urlaube) {
      CUrlaub u;
      u.SetKundenNr(nr);
      u.SetKundenStatus(status);
      u.SetAbreise(abreise);
      u.SetRueckkunft(abreise.AddDays(14));
      set->Urlaube.Insert(u);
    }
  }

  void AddZielPlaene() {
    const std::tuple<const char*, int, int> plaene[] = {
        {"Plan C", CZielPlan::kExpired, 2007}, {"Plan A", CZielPlan::kCurrent, 2009},
        {"Plan B", CZielPlan::kFuture, 2010}};
    for (const auto& [name, status, year] : plaene) {
      CZielPlan z;
      z.SetName(CStr(name));
      z.SetStatus(status);
      z.SetZeitraum(CDateWindow(CDatum(year, 1, 1), CDatum(year, 12, 31)));
      z.SetMonat(CDatum(year, 1, 1));
      set->ZielPlaene.Insert(z);
    }
  }

  static std::string Nr(int nr) { return std::to_string(nr); }
  static std::string Day(const CDatum& d) { return d.Format("%Y-%m-%d").ToUtf8(); }

  // Each row of a list kind, fetched with every argument set to the data
  // filter, as a short text.
  Rows Fetch(int kind) const {
    Rows rows;
    const CDatabaseSet& s = *set;
    switch (kind) {
      case kKunde:
        for (const CKunde& r : s.GetKundenListe(kFilter)) {
          rows.push_back(Nr(r.GetKundenNr()));
        }
        break;
      case kProdukt:
        for (const CProdukt& r : s.GetProduktListe(kFilter)) {
          rows.push_back(r.GetBestellNr().ToUtf8());
        }
        break;
      case kUmsatz:
        for (const CUmsatz& r : s.GetUmsatzListe(kFilter, kFilter)) {
          rows.push_back(Nr(r.GetKundenNr()) + " " + r.GetBestellNr().ToUtf8() + " " +
                         Day(r.GetKaufDatum()));
        }
        break;
      case kGebListe:
        for (const CGebListe& r : s.GetGebListe(kFilter)) {
          rows.push_back(Nr(r.GetKundenNr()) + " " + r.GetVorname().ToUtf8());
        }
        break;
      case kGruppe:
        for (const CGruppe& r : s.GetGruppenListe(kFilter)) {
          rows.push_back(Nr(r.GetGruppenNr()));
        }
        break;
      case kKaufListe:
        for (const CKaufListe& r : s.GetKaufListe(kFilter, kFilter)) {
          rows.push_back(Purchase(r));
        }
        break;
      case kKinder:
        for (const CKinder& r : s.GetKinderListe(kFilter, kFilter)) {
          rows.push_back(r.GetKindVorname().ToUtf8());
        }
        break;
      case kTermin:
        for (const CTermin& r : s.GetTerminListe(kFilter, kFilter, kFilter)) {
          rows.push_back(Nr(r.GetKundenNr()) + " " + Day(r.GetDatum()));
        }
        break;
      case kUrlaub:
        for (const CUrlaub& r : s.GetUrlaubListe(kFilter, kFilter)) {
          rows.push_back(Nr(r.GetKundenNr()) + " " + Day(r.GetAbreise()));
        }
        break;
      case kZielPlan:
        for (const CZielPlan& r : s.GetZielPlanListe(kFilter)) {
          rows.push_back(r.GetName().ToUtf8());
        }
        break;
    }
    return rows;
  }

  static std::string Purchase(const CKaufListe& r) {
    return Nr(r.GetKundenNr()) + " " + r.GetBestellNr().ToUtf8() + " " +
           std::to_string(static_cast<int>(r.GetEinheiten()));
  }

  TestPlatform platform;
  std::unique_ptr<CDatabaseSet> set;
};

// The rows of every kind under the default data filter: customer mask 31,
// product and group mask 1 (active), appointments done, fixed or planned,
// plans future or current, data from last year on, children that are no
// customers.
const std::map<int, Rows>& DefaultRows() {
  static const std::map<int, Rows> rows = {
      {kKunde, {"10000", "10002", "10003"}},
      {kProdukt, {"A-1", "C-3"}},
      {kUmsatz, {"10000 A-1 2009-02-01", "10000 A-1 2008-06-01", "10000 A-1 2008-01-10"}},
      {kGebListe, {"10000 Vizo", "10000 Rado", "10003 Lena"}},
      {kGruppe, {"1", "3"}},
      {kKaufListe, {"10000 A-1 6"}},
      {kKinder, {"Anna", "Dora"}},
      {kTermin, {"10000 2009-03-20", "10000 2009-02-01"}},
      {kUrlaub, {"10000 2009-06-01"}},
      {kZielPlan, {"Plan A", "Plan B"}},
  };
  return rows;
}

}  // namespace

TEST_F(ListExtractionTest, EveryListKindFollowsTheDataFilterAndItsCountMatches) {
  struct Case {
    const char* name;
    std::function<void(CDatFilter&)> setFilter;
    std::map<int, Rows> differences;  // kinds whose rows differ from the default ones
  };
  const Case cases[] = {
      {"default", [](CDatFilter&) {}, {}},
      {"this year only",
       [](CDatFilter& f) { f.SetDaltModus(0); },
       {{kUmsatz, {"10000 A-1 2009-02-01"}},
        {kKaufListe, {"10000 A-1 2"}}}},
      {"from two years back",
       [](CDatFilter& f) { f.SetDaltModus(2); },
       {{kUmsatz,
         {"10000 A-1 2009-02-01", "10000 A-1 2008-06-01", "10000 A-1 2008-01-10",
          "10003 C-3 2007-07-07"}},
        {kKaufListe, {"10000 A-1 6", "10003 C-3 1"}},
        {kTermin, {"10000 2009-03-20", "10000 2009-02-01", "10000 2007-04-04"}}}},
      {"from three years back",
       [](CDatFilter& f) { f.SetDaltModus(3); },
       {{kUmsatz,
         {"10000 A-1 2009-02-01", "10000 A-1 2008-06-01", "10000 A-1 2008-01-10",
          "10003 C-3 2007-07-07"}},
        {kKaufListe, {"10000 A-1 6", "10003 C-3 1"}},
        {kTermin, {"10000 2009-03-20", "10000 2009-02-01", "10000 2007-04-04"}},
        {kUrlaub, {"10000 2009-06-01", "10000 2006-08-01"}}}},
      {"only before three years back",
       [](CDatFilter& f) { f.SetDaltModus(4); },
       {{kUmsatz, {"10000 B-2 2004-05-05"}},
        {kKaufListe, {"10000 B-2 1"}},
        {kTermin, {"10003 2004-04-04"}},
        {kUrlaub, {"10003 2003-03-03"}}}},
      {"all data",
       [](CDatFilter& f) { f.SetDaltModus(5); },
       {{kUmsatz,
         {"10000 A-1 2009-02-01", "10000 A-1 2008-06-01", "10000 A-1 2008-01-10",
          "10000 B-2 2004-05-05", "10003 C-3 2007-07-07"}},
        {kKaufListe, {"10000 A-1 6", "10000 B-2 1", "10003 C-3 1"}},
        {kTermin,
         {"10000 2009-03-20", "10000 2009-02-01", "10000 2007-04-04", "10003 2004-04-04"}},
        {kUrlaub, {"10000 2009-06-01", "10000 2006-08-01", "10003 2003-03-03"}}}},
      {"customer status 64 only",
       [](CDatFilter& f) { f.SetKunFilter(64); },
       {{kKunde, {"10001"}},
        {kUmsatz, {"10001 A-1 2009-01-01"}},
        {kGebListe, {"10001 Max"}},
        {kKaufListe, {"10001 A-1 1"}},
        {kKinder, {"Carl"}},
        {kTermin, {"10001 2009-01-15"}},
        {kUrlaub, {"10001 2008-07-07"}}}},
      {"no customer status",
       [](CDatFilter& f) { f.SetKunFilter(0); },
       {{kKunde, {}}, {kUmsatz, {}}, {kGebListe, {}}, {kKaufListe, {}}, {kKinder, {}},
        {kTermin, {}}, {kUrlaub, {}}}},
      {"children that are customers",
       [](CDatFilter& f) { f.SetKinderModus(1); },
       {{kKinder, {"Bert"}}}},
      {"all children",
       [](CDatFilter& f) { f.SetKinderModus(2); },
       {{kKinder, {"Anna", "Bert", "Dora"}}}},
      {"every appointment status, all data",
       [](CDatFilter& f) {
         f.SetTerFilter(15);
         f.SetDaltModus(5);
       },
       {{kUmsatz,
         {"10000 A-1 2009-02-01", "10000 A-1 2008-06-01", "10000 A-1 2008-01-10",
          "10000 B-2 2004-05-05", "10003 C-3 2007-07-07"}},
        {kKaufListe, {"10000 A-1 6", "10000 B-2 1", "10003 C-3 1"}},
        {kTermin,
         {"10000 2009-03-20", "10000 2009-02-01", "10000 2008-05-05", "10000 2007-04-04",
          "10003 2004-04-04"}},
        {kUrlaub, {"10000 2009-06-01", "10000 2006-08-01", "10003 2003-03-03"}}}},
      {"expired appointments only",
       [](CDatFilter& f) { f.SetTerFilter(CTermin::kExpired); },
       {{kTermin, {"10000 2008-05-05"}}}},
      {"other masks",
       [](CDatFilter& f) {
         f.SetProFilter(3);
         f.SetGrpFilter(2);
         f.SetZplFilter(CZielPlan::kExpired);
       },
       {{kProdukt, {"A-1", "B-2", "C-3"}}, {kGruppe, {"2"}}, {kZielPlan, {"Plan C"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set->DatFilter = CDatFilter(2009);
    c.setFilter(set->DatFilter);
    for (int kind = 0; kind < kRecordTypeCount; ++kind) {
      SCOPED_TRACE(kind);
      const auto difference = c.differences.find(kind);
      const Rows& expected =
          difference != c.differences.end() ? difference->second : DefaultRows().at(kind);
      const Rows rows = Fetch(kind);
      EXPECT_EQ(rows, expected);
      EXPECT_EQ(set->GetListCount(kind), static_cast<int>(rows.size()));
    }
  }
}

TEST_F(ListExtractionTest, ExplicitArgumentsOverrideTheDataFilter) {
  EXPECT_EQ(set->GetKundenListe(64).size(), 1u);
  EXPECT_EQ(set->GetKundenListe(64 | 2).size(), 2u);
  EXPECT_EQ(set->GetProduktListe(2).size(), 1u);
  EXPECT_EQ(set->GetGruppenListe(3).size(), 3u);
  EXPECT_EQ(set->GetZielPlanListe(7).size(), 3u);
  EXPECT_EQ(set->GetUmsatzListe(31, 5).size(), 5u);
  EXPECT_EQ(set->GetUmsatzListe(kFilter, 4).size(), 1u);  // the filter's mask, selector 4
  EXPECT_EQ(set->GetKaufListe(127, 5).size(), 4u);
  EXPECT_EQ(set->GetKinderListe(2, 127).size(), 4u);
  EXPECT_EQ(set->GetTerminListe(15, 127, 5).size(), 6u);
  EXPECT_EQ(set->GetTerminListe(CTermin::kPlanned, kFilter, 0).size(), 1u);
  EXPECT_EQ(set->GetUrlaubListe(127, 5).size(), 4u);
  EXPECT_EQ(set->CountBirthdays(127), 4);
}

TEST_F(ListExtractionTest, AListKindOutsideTheTenHasNoCount) {
  EXPECT_EQ(set->GetListCount(10), -1);
  EXPECT_EQ(set->GetListCount(-1), -1);
}

TEST_F(ListExtractionTest, BirthdayRowsOfACustomerAndItsPartner) {
  const std::vector<CGebListe> rows = set->GetGebListe(kFilter);
  ASSERT_EQ(rows.size(), 3u);

  const CGebListe& own = rows[0];
  EXPECT_EQ(own.GetKundenNr(), 10000);
  EXPECT_EQ(own.GetStatus(), 2);
  EXPECT_EQ(own.GetAnrede(), 0);
  EXPECT_EQ(own.GetNachname().ToUtf8(), "Radove");
  EXPECT_EQ(own.GetGeburtsDatum(), CDatum(1961, 5, 3));
  EXPECT_EQ(own.GetAlter(), 47);
  EXPECT_EQ(own.GetSternzeichen().ToUtf8(), "Stier");
  EXPECT_TRUE(own.GetBemerkungen().IsEmpty());

  const CGebListe& partner = rows[1];
  EXPECT_EQ(partner.GetKundenNr(), 10000);
  EXPECT_EQ(partner.GetStatus(), 2);
  EXPECT_EQ(partner.GetAnrede(), 1);
  EXPECT_EQ(partner.GetVorname().ToUtf8(), "Rado");
  EXPECT_EQ(partner.GetGeburtsDatum(), CDatum(1960, 12, 31));
  EXPECT_EQ(partner.GetAlter(), 48);
  EXPECT_EQ(partner.GetSternzeichen().ToUtf8(), "Steinbock");
  // Without the number, the birth name and the birthday of the customer.
  EXPECT_EQ(partner.GetBemerkungen().ToUtf8(), "Partner von Frau Vizo Radove");

  // Lena's partner has no birthday; its age turns over on 24 August.
  EXPECT_EQ(rows[2].GetAlter(), 28);
  EXPECT_EQ(rows[2].GetSternzeichen().ToUtf8(), "Jungfrau");
}

TEST_F(ListExtractionTest, APurchaseRowSumsARunOfSalesOfOneProduct) {
  set->DatFilter.SetDaltModus(5);
  const std::vector<CKaufListe> rows = set->GetKaufListe(kFilter, kFilter);
  ASSERT_EQ(rows.size(), 3u);

  const CKaufListe& a1 = rows[0];
  EXPECT_EQ(a1.GetKundenNr(), 10000);
  EXPECT_EQ(a1.GetStatus(), 2);
  EXPECT_EQ(a1.GetVorname().ToUtf8(), "Vizo");
  EXPECT_EQ(a1.GetBestellNr().ToUtf8(), "A-1");
  EXPECT_EQ(a1.GetArtikelBezeichnung().ToUtf8(), "Creme");
  EXPECT_EQ(a1.GetGruppenNr(), 1);
  EXPECT_EQ(a1.GetGruppenBezeichnung().ToUtf8(), "Pflege");
  EXPECT_DOUBLE_EQ(a1.GetEinheiten(), 6);
  EXPECT_DOUBLE_EQ(a1.GetUmsatz(), 60);
  EXPECT_EQ(a1.GetLetzterKauf(), CDatum(2009, 2, 1));
  // The older sale of 1 June 2008 lasts 400 days, longer than the newest one.
  EXPECT_EQ(a1.GetAufbrauchDatum(), CDatum(2009, 7, 6));
  // Only the newest sale's remark, with its units.
  EXPECT_EQ(a1.GetBemerkungen().ToUtf8(), "Probe (2,00 Einh.)");

  EXPECT_EQ(rows[1].GetBestellNr().ToUtf8(), "B-2");
  EXPECT_TRUE(rows[1].GetBemerkungen().IsEmpty());
  EXPECT_EQ(rows[1].GetAufbrauchDatum(), CDatum(2004, 5, 5));
}

// Every day of a leap year and of a common year gives the birthday row the
// zodiac sign of the date itself, at the first and last days of the signs too.
TEST(ListRowsZodiac, EveryDayOfTheYearHasTheSignOfItsDate) {
  const CDatum today(2009, 3, 10);
  for (const int year : {1964, 1971}) {
    for (CDatum day(year, 1, 1); day.GetYear() == year; day = day.AddDays(1)) {
      CKunde kunde;
      kunde.SetGeburtsdatum(day);
      ASSERT_EQ(list_rows::GebListeRow(kunde, false, today).GetSternzeichen(), day.GetZodiacSign())
          << day.GetDay() << "." << day.GetMonth() << "." << year;
    }
  }
}

// The rows of the two derived lists hold no copies of their records' texts:
// each text shares the bytes of the record it comes from, and the zodiac
// signs of the birthday rows share one text per sign.
TEST_F(ListExtractionTest, DerivedRowsShareTheTextsOfTheirRecords) {
  const auto shares = [](const CStr& a, const CStr& b) { return &a.Bytes() == &b.Bytes(); };
  const CKunde& kunde = set->Kunden.At(set->Kunden.FindByNumber(10000));
  const std::vector<CGebListe> birthdays = set->GetGebListe(kFilter);
  ASSERT_GE(birthdays.size(), 2u);
  EXPECT_TRUE(shares(birthdays[0].GetVorname(), kunde.GetVorname()));
  EXPECT_TRUE(shares(birthdays[0].GetNachname(), kunde.GetNachname()));
  EXPECT_TRUE(shares(birthdays[1].GetVorname(), kunde.GetPartnerVorname()));
  EXPECT_TRUE(
      shares(birthdays[0].GetSternzeichen(), set->GetGebListe(kFilter)[0].GetSternzeichen()));

  for (const CKaufListe& row : set->GetKaufListe(kFilter, kFilter)) {
    const CUmsatz* sale = nullptr;
    for (int i = 0; i < set->Umsaetze.GetCount() && sale == nullptr; ++i) {
      const CUmsatz& u = set->Umsaetze.At(i);
      if (u.GetKundenNr() == row.GetKundenNr() && u.GetBestellNr() == row.GetBestellNr() &&
          u.GetKaufDatum() == row.GetLetzterKauf()) {
        sale = &u;
      }
    }
    ASSERT_NE(sale, nullptr);
    SCOPED_TRACE(row.GetBestellNr().ToUtf8());
    for (const auto& [rowText, saleText] :
         {std::pair(&row.GetVorname(), &sale->GetVorname()),
          std::pair(&row.GetNachname(), &sale->GetNachname()),
          std::pair(&row.GetBestellNr(), &sale->GetBestellNr()),
          std::pair(&row.GetArtikelBezeichnung(), &sale->GetArtikelBezeichnung()),
          std::pair(&row.GetGruppenBezeichnung(), &sale->GetGruppenBezeichnung())}) {
      if (!saleText->IsEmpty()) {
        EXPECT_TRUE(shares(*rowText, *saleText));
      }
    }
  }
}

TEST_F(ListExtractionTest, OnlySalesWithTheSameOrderNumberInTheSameCaseJoinARow) {
  set->Umsaetze.Clear();
  // The slot orders order numbers without regard to case, so the sale of
  // "a-1" lies between the two of "A-1" and parts them.
  set->Umsaetze.Insert(Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1",
                                       .kauf = CDatum(2009, 2, 1), .einheiten = 1,
                                       .gesamtBetrag = 10}));
  set->Umsaetze.Insert(Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "a-1",
                                       .kauf = CDatum(2008, 6, 1), .einheiten = 2,
                                       .gesamtBetrag = 20}));
  set->Umsaetze.Insert(Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1",
                                       .kauf = CDatum(2008, 2, 1), .einheiten = 4,
                                       .gesamtBetrag = 40}));
  set->Umsaetze.Insert(Umsatz(kCreme, {.kundenNr = 10000, .status = 2, .bestellNr = "A-1x",
                                       .kauf = CDatum(2008, 3, 1), .einheiten = 8,
                                       .gesamtBetrag = 80}));
  Rows rows;
  for (const CKaufListe& r : set->GetKaufListe(kFilter, kFilter)) {
    rows.push_back(Purchase(r));
  }
  EXPECT_EQ(rows, (Rows{"10000 A-1 1", "10000 a-1 2", "10000 A-1 4", "10000 A-1x 8"}));
  EXPECT_EQ(set->GetListCount(kKaufListe), 4);
}

TEST_F(ListExtractionTest, ListsOfOneCustomer) {
  struct Case {
    const char* name;
    std::function<Rows()> fetch;
    Rows expected;
  };
  const auto purchases = [this](int nr, int selector) {
    Rows rows;
    for (const CKaufListe& r : set->GetKaufListeOfKunde(nr, selector)) rows.push_back(Purchase(r));
    return rows;
  };
  const auto children = [this](int nr) {
    Rows rows;
    for (const CKinder& r : set->GetKinderOfKunde(nr)) rows.push_back(r.GetKindVorname().ToUtf8());
    return rows;
  };
  const auto termine = [this](int nr, int mask) {
    Rows rows;
    for (const CTermin& r : set->GetTermineOfKunde(nr, mask)) rows.push_back(Day(r.GetDatum()));
    return rows;
  };
  const auto urlaube = [this](int nr) {
    Rows rows;
    for (const CUrlaub& r : set->GetUrlaubeOfKunde(nr)) rows.push_back(Day(r.GetAbreise()));
    return rows;
  };
  const Case cases[] = {
      {"purchases in the filter's years", [&] { return purchases(10000, -1); }, {"10000 A-1 6"}},
      {"purchases before three years back", [&] { return purchases(10000, 4); }, {"10000 B-2 1"}},
      {"purchases whatever the status", [&] { return purchases(10001, 5); }, {"10001 A-1 1"}},
      {"purchases of a customer without sales", [&] { return purchases(10002, 5); }, {}},
      {"purchases of an unknown number", [&] { return purchases(99999, 5); }, {}},
      {"purchases of a number below all", [&] { return purchases(1, 5); }, {}},
      {"children", [&] { return children(10000); }, {"Anna", "Bert"}},
      {"children whatever the status", [&] { return children(10001); }, {"Carl"}},
      {"no children", [&] { return children(10002); }, {}},
      {"appointments in the filter's statuses, all years",
       [&] { return termine(10000, -1); },
       {"2009-03-20", "2009-02-01", "2007-04-04"}},
      {"expired appointments", [&] { return termine(10000, CTermin::kExpired); }, {"2008-05-05"}},
      {"no appointments", [&] { return termine(10002, 15); }, {}},
      {"vacations whatever their dates",
       [&] { return urlaube(10000); },
       {"2009-06-01", "2006-08-01"}},
      {"no vacations", [&] { return urlaube(10002); }, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fetch(), c.expected) << c.name;
}

TEST_F(ListExtractionTest, PresentedGroupsCountTheAppointmentsThatHaveNotExpired) {
  struct Case {
    const char* name;
    int kundenNr;
    int mask;
    Rows expected;  // group: count, date, status
  };
  const Case cases[] = {
      // Group 2 is inactive and group 7 does not exist: both are passed over.
      {"active groups", 10000, -1, {"1: 2 2009-02-01 1", "3: 2 2009-03-20 4"}},
      {"all groups", 10000, 3, {"1: 2 2009-02-01 1", "2: 1 2009-02-01 1", "3: 2 2009-03-20 4"}},
      {"no group", 10000, 0, {}},
      {"a customer without appointments", 10002, -1, {"1: 0  0", "3: 0  0"}},
      {"an unknown customer", 99999, 2, {"2: 0  0"}},
  };
  for (const Case& c : cases) {
    Rows rows;
    for (const CTerminCardRow& r : set->GetPresentedGruppen(c.kundenNr, c.mask)) {
      rows.push_back(Nr(r.GetGruppenNr()) + ": " + Nr(r.GetAnzahl()) + " " + Day(r.GetDatum()) +
                     " " + Nr(r.GetStatus()));
    }
    EXPECT_EQ(rows, c.expected) << c.name;
  }
  const std::vector<CTerminCardRow> rows = set->GetPresentedGruppen(10000, kFilter);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].GetGruppenName().ToUtf8(), "Pflege");
  EXPECT_TRUE(set->GetPresentedGruppen(10002, kFilter)[0].GetDatum().IsNull());
}

TEST_F(ListExtractionTest, TheCaptionOfThePresentedGroupsNamesTheirStatus) {
  const std::tuple<int, int, const char*> cases[] = {
      {1, 3, "Insgesamt vorgestellte (aktive) Produktgruppen:"},
      {2, 1, "Insgesamt vorgestellte (inaktive) Produktgruppen:"},
      {3, 1, "Insgesamt vorgestellte (alle) Produktgruppen:"},
      {0, 1, "Insgesamt vorgestellte (aktive) Produktgruppen:"},
      {0, 2, "Insgesamt vorgestellte (inaktive) Produktgruppen:"},
      {0, 3, "Insgesamt vorgestellte (alle) Produktgruppen:"},
      {-1, 2, "Insgesamt vorgestellte (inaktive) Produktgruppen:"},
  };
  for (const auto& [selector, grpFilter, expected] : cases) {
    set->DatFilter.SetGrpFilter(grpFilter);
    EXPECT_EQ(set->GetGruppenSummaryCaption(selector).ToUtf8(), expected) << selector;
  }
}

class ImportReaderTest : public ListExtractionTest {
 protected:
  TempFolder dir_{"import"};
};

TEST_F(ImportReaderTest, ACustomerFileIsReadSortedAndTheSetStaysAsItWas) {
  std::vector<CKunde> file = {Kunde(kRadove, {.nr = 20005, .status = 2, .vorname = "E"}),
                              Kunde(kRadove, {.nr = 20001, .status = 2, .vorname = "A"}),
                              Kunde(kRadove, {.nr = 20003, .status = 2, .vorname = "C"})};
  const std::string path = (dir_.Path() / "fremd.dat").string();
  ASSERT_TRUE(WriteDatabase(file, 3, path, CurrencyLabelOf(kKunde)));

  std::vector<CKunde> records;
  ASSERT_TRUE(set->ReadKundenFile(path, records));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].GetKundenNr(), 20001);
  EXPECT_EQ(records[1].GetKundenNr(), 20003);
  EXPECT_EQ(records[2].GetKundenNr(), 20005);
  EXPECT_EQ(set->Kunden.GetCount(), 4);
  EXPECT_EQ(set->Kunden.At(0).GetKundenNr(), 10000);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ImportReaderTest, AProductFileIsReadSortedByOrderNumber) {
  std::vector<CProdukt> file(2);
  file[0].SetBestellNr(CStr("Z-9"));
  file[1].SetBestellNr(CStr("M-5"));
  const std::string path = (dir_.Path() / "produkte.dat").string();
  ASSERT_TRUE(WriteDatabase(file, 2, path, CurrencyLabelOf(kProdukt)));

  std::vector<CProdukt> records;
  ASSERT_TRUE(set->ReadProdukteFile(path, records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].GetBestellNr().ToUtf8(), "M-5");
  EXPECT_EQ(records[1].GetBestellNr().ToUtf8(), "Z-9");
  EXPECT_EQ(set->Produkte.GetCount(), 3);
}

TEST_F(ImportReaderTest, AnUnreadableFileGivesNoRecordsAndTellsWhy) {
  std::vector<CProdukt> produkte(1);
  const std::string productPath = (dir_.Path() / "produkte.dat").string();
  ASSERT_TRUE(WriteDatabase(produkte, 1, productPath, CurrencyLabelOf(kProdukt)));

  std::vector<CKunde> records = {CKunde()};
  EXPECT_FALSE(set->ReadKundenFile(productPath, records));
  EXPECT_TRUE(records.empty());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Die Datei \"" + productPath + "\" ist keine PELK-Kundendatenbank!");

  platform.prompts.Reset();
  records = {CKunde()};
  EXPECT_FALSE(set->ReadKundenFile((dir_.Path() / "fehlt.dat").string(), records));
  EXPECT_TRUE(records.empty());
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
            "Die Kundendatenbank konnte nicht ordnungsgemäß geladen werden!");
  EXPECT_EQ(set->Kunden.GetCount(), 4);
}
