#include "analysis/CDatenbankStatistik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "analysis/DatenbankStatistikLists.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

using namespace derived_test;
using datenbank_statistik::Database;
using test_records::Kind;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

namespace {

// The records of the statistics: customers "Vorname Nachname", children
// "Kind", creams at 10,00.
const test_records::KundeFields kVorNachname{.vorname = "Vorname", .nachname = "Nachname"};
const test_records::KindFields kKind{.kindVorname = "Kind"};
const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .preis = 10};

// Today is 15.01.2026 (the test clock); BZR1 is January 2026 alone.
class DatenbankStatistikTest : public ::testing::Test {
 protected:
  DatenbankStatistikTest() {
    set.BZR1 = CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 1, 31, 23, 59, 59));
    set.BZR2 = CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 1, 31, 23, 59, 59));
  }

  void Derive() {
    set.RelinkRecords();
    set.ComputeStatistics();
  }

  void Fill() {
    // Customer 10001 is also a child of 10000: the child takes its birth date.
    CKunde karl = Kunde(kVorNachname, {.nr = 10001, .status = 2, .anrede = 1});
    karl.SetGeburtsdatum(CDatum(2008, 1, 15));
    for (const CKunde& k : {Kunde(kVorNachname, {.nr = 10000, .status = 2, .anrede = 0}), karl,
                            Kunde(kVorNachname, {.nr = 10002, .status = 128, .anrede = 2}),
                            Kunde(kVorNachname, {.nr = 10003, .status = 3, .anrede = 0})}) {
      set.Kunden.Insert(k);
    }
    CGruppe passiv = Gruppe({.nr = 2, .name = "Passiv", .status = 1});
    passiv.SetStatus(2);
    set.Gruppen.Insert(Gruppe({.nr = 1, .name = "Aktiv", .status = 1}));
    set.Gruppen.Insert(passiv);
    set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "K1", .status = 1, .gruppe = 1}));
    set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "K2", .status = 2, .gruppe = 2}));
    const CDatum party(2024, 3, 1, 19, 0, 0);
    for (const CUmsatz& s : {Umsatz({.kundenNr = 10000, .bestellNr = "K1",
                                     .kauf = CDatum(2020, 6, 1), .einheiten = 2, .preis = 10}),
                             Umsatz({.kundenNr = 10001, .bestellNr = "K2",
                                     .kauf = CDatum(2026, 1, 10), .einheiten = 1, .preis = 5}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "K1",
                                     .kauf = CDatum(2023, 5, 5), .einheiten = -1, .preis = 10}),
                             Umsatz({.kundenNr = 10002, .bestellNr = "K1",
                                     .kauf = CDatum(2024, 3, 1), .termin = party, .einheiten = 3,
                                     .preis = 10})}) {
      set.Umsaetze.Insert(s);
    }
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10002, .status = CTermin::kDone,
                                             .datum = party, .gruppenNummern = {1, 2}}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kFixed,
                                             .datum = CDatum(2026, 2, 1, 10, 0, 0),
                                             .gruppenNummern = {1}}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kExpired,
                                             .datum = CDatum(2025, 7, 1, 10, 0, 0)}));
    for (const CKinder& k : {Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 0,
                                          .geburtsdatum = CDatum(2016, 1, 15)}),
                             Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 10001,
                                          .geburtsdatum = CDatum()}),
                             Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 0,
                                          .geburtsdatum = CDatum()}),
                             Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 0,
                                          .geburtsdatum = CDatum(2016, 1, 16)})}) {
      set.Kinder.Insert(k);
    }
    for (const CDatum& abreise : {CDatum(2025, 3, 20), CDatum(2025, 3, 19), CDatum(2025, 12, 21),
                                  CDatum(2025, 9, 23), CDatum(2025, 6, 21), CDatum(2025, 6, 20),
                                  CDatum()}) {
      set.Urlaube.Insert(Urlaub({.kundenNr = 10000, .abreise = abreise, .rueckkunft = abreise}));
    }
    for (int m = 0; m < 12; ++m) set.ZielPlaene.Insert(PlanMonat("Plan A", CDatum(2025, 1, 1), 12, m));
    for (int m = 0; m < 3; ++m) set.ZielPlaene.Insert(PlanMonat("Plan B", CDatum(2026, 1, 1), 3, m));
    set.ZielPlaene.Insert(PlanMonat("Plan C", CDatum(2027, 1, 1), 1, 0));
    Derive();
  }

  // The texts of every row of a list, cells joined by "|".
  std::vector<std::string> Rows(Database database, const CDatenbankStatistik& s) const {
    std::vector<std::string> rows;
    for (const CStatistikZeile& row : datenbank_statistik::Rows(database, s, set.DatFilter)) {
      std::string text;
      for (const CStr& cell : row.GetTexts()) text += (text.empty() ? "" : "|") + cell.ToUtf8();
      rows.push_back(text);
    }
    return rows;
  }

  TestPlatform platform;
  CDatabaseSet set;
};

// Every record's texts, so that a derived figure changed anywhere shows.
template <typename Slot>
std::vector<std::string> Texts(const Slot& slot, int lastField) {
  std::vector<std::string> texts;
  for (int i = 0; i < slot.GetCount(); ++i) {
    for (int field = 1; field <= lastField; ++field) {
      texts.push_back(slot.At(i).GetFieldText(field).ToUtf8());
    }
  }
  return texts;
}

}  // namespace

// The counts of the edge cases: statuses that are no flag in the total
// only, salutations, ages 9, 10 and 18, season borders, negative units in
// the sales list only, a sale in the current year in five age rows, plans
// by name and month.
TEST_F(DatenbankStatistikTest, CountsEveryDatabaseByStatusAndCategory) {
  Fill();
  const CDatenbankStatistik s = CountDatenbankStatistik(set);

  const std::vector<std::string> kunden = Rows(Database::kKunden, s);
  ASSERT_EQ(kunden.size(), 15u);
  EXPECT_EQ(kunden[0], "Geschäftspartner|0|0|0|0|0,00|0|0,00");
  EXPECT_EQ(kunden[1], "Stammkunde|2|1|1|0|25,00|0|0,00");
  EXPECT_EQ(kunden[7], "Potential|1|0|0|1|30,00|1|30,00");
  EXPECT_EQ(kunden[14], "Gesamt|4|2|1|1|55,00|1|30,00");

  EXPECT_EQ(Rows(Database::kProdukte, s), (std::vector<std::string>{"Aktives Produkt|1|5,00|50,00",
                                                     "Inaktives Produkt|1|1,00|5,00",
                                                     "Gesamt|2|6,00|55,00"}));
  const std::vector<std::string> gruppen = Rows(Database::kGruppen, s);
  ASSERT_EQ(gruppen.size(), 3u);
  EXPECT_EQ(gruppen[2], "Gesamt|2|6,00|55,00");
  EXPECT_EQ(s.gruppen[0].umsatz, 50.0);
  EXPECT_EQ(s.gruppen[1].einheiten, 1.0);

  EXPECT_EQ(Rows(Database::kUmsaetze, s), (std::vector<std::string>{
                               "Daten ab dem 01.01.2026|1|1,00|5,00",
                               "Daten ab dem 01.01.2025|1|1,00|5,00",
                               "Daten ab dem 01.01.2024|2|4,00|35,00",
                               "Daten ab dem 01.01.2023|3|3,00|25,00",
                               "Daten vor dem 01.01.2023|1|2,00|20,00",
                               "Alle Daten|4|5,00|45,00"}));
  EXPECT_EQ(Rows(Database::kKinder, s), (std::vector<std::string>{"Kinder ohne Kundennummer|3|1|1|1|0",
                                                     "Kinder mit Kundennummer|1|0|0|0|1",
                                                     "Alle Kinder|4|1|1|1|1"}));
  const std::vector<std::string> termine = Rows(Database::kTermine, s);
  ASSERT_EQ(termine.size(), 5u);
  EXPECT_EQ(termine[0].substr(termine[0].find('|')), "|1|30,00|2|1");
  EXPECT_EQ(termine[1].substr(termine[1].find('|')), "|1|0,00|1|0");
  EXPECT_EQ(termine[2].substr(termine[2].find('|')), "|0|0,00|0|0");
  EXPECT_EQ(termine[3].substr(termine[3].find('|')), "|1|0,00|0|0");
  EXPECT_EQ(termine[4], "Gesamt|3|30,00|3|1");
  EXPECT_EQ(Rows(Database::kUrlaube, s), std::vector<std::string>{"Alle Daten|7|2|1|1|2"});
  const std::vector<std::string> plaene = Rows(Database::kZielPlaene, s);
  ASSERT_EQ(plaene.size(), 4u);
  EXPECT_EQ(plaene[0].substr(plaene[0].find('|')), "|1|1");   // future
  EXPECT_EQ(plaene[1].substr(plaene[1].find('|')), "|1|3");   // current
  EXPECT_EQ(plaene[2].substr(plaene[2].find('|')), "|1|12");  // expired
  EXPECT_EQ(plaene[3], "Gesamt|3|16");
}

// The count runs over all time, yet afterwards BZR1 and every derived
// figure are those of the user's single month again.
TEST_F(DatenbankStatistikTest, LeavesThePeriodAndTheDerivedFiguresAsTheyWere) {
  Fill();
  const CDateWindow bzr1 = set.BZR1;
  const auto kunden = Texts(set.Kunden, 59);
  const auto produkte = Texts(set.Produkte, 33);
  const auto gruppen = Texts(set.Gruppen, 27);
  const auto termine = Texts(set.Termine, 14);
  ASSERT_EQ(set.Kunden.At(set.Kunden.FindByNumber(10002)).GetUmsatzBzr1(), 0.0);

  const CDatenbankStatistik s = CountDatenbankStatistik(set);
  EXPECT_EQ(s.kunden[7].umsatz, 30.0);

  EXPECT_EQ(set.BZR1.From, bzr1.From);
  EXPECT_EQ(set.BZR1.To, bzr1.To);
  EXPECT_EQ(Texts(set.Kunden, 59), kunden);
  EXPECT_EQ(Texts(set.Produkte, 33), produkte);
  EXPECT_EQ(Texts(set.Gruppen, 27), gruppen);
  EXPECT_EQ(Texts(set.Termine, 14), termine);
}

// Empty databases: every row there, every counter 0.
TEST_F(DatenbankStatistikTest, EmptyDatabasesGiveZeroRows) {
  const CDatenbankStatistik s = CountDatenbankStatistik(set);
  const struct {
    Database database;
    std::size_t rows;
    const char* last;
  } cases[] = {{Database::kKunden, 15, "Gesamt|0|0|0|0|0,00|0|0,00"},
               {Database::kProdukte, 3, "Gesamt|0|0,00|0,00"},
               {Database::kUmsaetze, 6, "Alle Daten|0|0,00|0,00"},
               {Database::kGruppen, 3, "Gesamt|0|0,00|0,00"},
               {Database::kKinder, 3, "Alle Kinder|0|0|0|0|0"},
               {Database::kTermine, 5, "Gesamt|0|0,00|0|0"},
               {Database::kZielPlaene, 4, "Gesamt|0|0"},
               {Database::kUrlaube, 1, "Alle Daten|0|0|0|0|0"}};
  for (const auto& c : cases) {
    const std::vector<std::string> rows = Rows(c.database, s);
    ASSERT_EQ(rows.size(), c.rows) << static_cast<int>(c.database);
    EXPECT_EQ(rows.back(), c.last) << static_cast<int>(c.database);
  }
}
