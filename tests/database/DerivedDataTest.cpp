#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "DerivedTestRecords.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"
#include "records/Rounding.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

namespace {

constexpr double kPlus = kIncreaseMarker;

// The test platform with today fixed at 15 March 2008, set before any
// database set reads the clock.
struct PlatformAt15March : TestPlatform {
  PlatformAt15March() { clock.Set({2008, 3, 15, 9, 0, 0}); }
};

class DerivedDataTest : public ::testing::Test {
 protected:
  DerivedDataTest() {
    // BZR1 January and February 2008, BZR2 the same months a year earlier.
    set.BZR1 = CDateWindow(CDatum(2008, 1, 1), CDatum(2008, 2, 29, 23, 59, 59));
    set.BZR2 = CDateWindow(CDatum(2007, 1, 1), CDatum(2007, 2, 28, 23, 59, 59));
  }

  void Derive() {
    set.RelinkRecords();
    set.ComputeStatistics();
  }

  const CKunde& KundeNr(int nr) const { return set.Kunden.At(set.Kunden.FindByNumber(nr)); }
  const CProdukt& ProduktNr(const char* nr) const {
    return set.Produkte.At(set.Produkte.FindByNumber(CStr(nr)));
  }
  const CGruppe& GruppeNr(short nr) const { return set.Gruppen.At(set.Gruppen.FindByNumber(nr)); }
  const CTermin& TerminAt(int kunde, const CDatum& datum) const {
    return set.Termine.At(set.Termine.FindByKundeDate(kunde, datum));
  }

  PlatformAt15March platform;
  CDatabaseSet set;
};

// ---- links

TEST_F(DerivedDataTest, CustomersGetTheirPartnerAndTheirAppointmentAndVacationDates) {
  CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                       .nachname = "Berger"});
  anna.SetPartnerNr(10001);
  anna.SetPartnerVorname(CStr("veraltet"));
  CKunde karl = Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                       .nachname = "Berger"});
  karl.SetAnrede(1);
  karl.SetGeburtsdatum(CDatum(1960, 5, 4));
  for (const CKunde& k : {anna, karl, Kunde({.nr = 10002, .status = 2, .anrede = 0,
                                             .vorname = "Max",
                                             .nachname = "Moser"})}) set.Kunden.Insert(k);
  for (const CTermin& t : {Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                                 .datum = CDatum(2008, 1, 5, 10, 0, 0)}),
                           Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                                 .datum = CDatum(2008, 2, 10, 10, 0, 0)}),
                           Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kFixed,
                                                 .datum = CDatum(2008, 5, 1, 10, 0, 0)}),
                           Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kFixed,
                                                 .datum = CDatum(2008, 4, 1, 10, 0, 0)}),
                           Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kPlanned,
                                                 .datum = CDatum(2008, 7, 1)}),
                           Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kPlanned,
                                                 .datum = CDatum(2008, 6, 1)})}) {
    set.Termine.Insert(t);
  }
  for (const CUrlaub& u : {Urlaub({.kundenNr = 10000, .abreise = CDatum(2008, 1, 1),
                                   .rueckkunft = CDatum(2008, 1, 10)}),
                           Urlaub({.kundenNr = 10000, .abreise = CDatum(2008, 3, 14),
                                   .rueckkunft = CDatum(2008, 3, 16)}),
                           Urlaub({.kundenNr = 10000, .abreise = CDatum(2008, 4, 10),
                                   .rueckkunft = CDatum(2008, 4, 20)}),
                           Urlaub({.kundenNr = 10000, .abreise = CDatum(2008, 3, 20),
                                   .rueckkunft = CDatum(2008, 3, 25)}),
                           Urlaub({.kundenNr = 10001, .abreise = CDatum(2008, 3, 15),
                                   .rueckkunft = CDatum(2008, 3, 22)})}) {
    set.Urlaube.Insert(u);
  }
  Derive();

  const CKunde& a = KundeNr(10000);
  EXPECT_EQ(a.GetPartnerNr(), 10001);
  EXPECT_EQ(a.GetPartnerAnrede(), 1);
  EXPECT_EQ(a.GetPartnerVorname(), CStr("Karl"));
  EXPECT_EQ(a.GetPartnerNachname(), CStr("Berger"));
  EXPECT_EQ(Text(a.GetPartnerGeburtsdatum()), "04.05.1960 00:00:00");
  EXPECT_EQ(Text(a.GetLetzterTermin()), "10.02.2008 10:00:00");
  EXPECT_EQ(Text(a.GetFixierterTermin()), "01.04.2008 10:00:00");
  EXPECT_EQ(Text(a.GetGeplanterTermin()), "01.06.2008 00:00:00");
  // Departed yesterday, back tomorrow: the last vacation, not the next.
  EXPECT_EQ(Text(a.GetLetzterUrlaub()), "14.03.2008 00:00:00 - 16.03.2008 00:00:00");
  EXPECT_EQ(Text(a.GetNaechsterUrlaub()), "20.03.2008 00:00:00 - 25.03.2008 00:00:00");

  // Departing today is the next vacation.
  const CKunde& k = KundeNr(10001);
  EXPECT_EQ(Text(k.GetLetzterUrlaub()), "null - null");
  EXPECT_EQ(Text(k.GetNaechsterUrlaub()), "15.03.2008 00:00:00 - 22.03.2008 00:00:00");
  EXPECT_EQ(k.GetPartnerNr(), 0);

  const CKunde& m = KundeNr(10002);
  EXPECT_EQ(Text(m.GetLetzterTermin()), "null");
  EXPECT_EQ(Text(m.GetFixierterTermin()), "null");
  EXPECT_EQ(Text(m.GetGeplanterTermin()), "null");
  EXPECT_EQ(Text(m.GetLetzterUrlaub()), "null - null");
  EXPECT_EQ(Text(m.GetNaechsterUrlaub()), "null - null");
}

TEST_F(DerivedDataTest, LinkedRecordsGetCopiesOfNamesGroupsAndAmounts) {
  CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                       .nachname = "Berger"});
  anna.SetPartnerNr(10001);
  CKunde karl = Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                       .nachname = "Berger"});
  karl.SetAnrede(1);
  CKunde max = Kunde({.nr = 10002, .status = 2, .anrede = 0, .vorname = "Max",
                      .nachname = "Berger"});
  max.SetGeburtsdatum(CDatum(1990, 1, 1));
  max.SetGeburtsname(CStr("Huber"));
  CKunde lisa = Kunde({.nr = 10003, .status = 2, .anrede = 0, .vorname = "Lisa",
                       .nachname = "Berger"});
  for (const CKunde& k : {anna, karl, max, lisa}) set.Kunden.Insert(k);
  set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
  set.Gruppen.Insert(Gruppe({.nr = 5, .name = "Düfte", .status = 1}));
  CProdukt creme = Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1, .gruppe = 3,
                            .preis = 4.99});
  creme.SetDemoEinheiten(3);
  set.Produkte.Insert(creme);
  set.Produkte.Insert(Produkt({.bestellNr = "B2", .bezeichnung = "Seife", .status = 1, .gruppe = 9,
                               .preis = 1.0}));  // group 9 does not exist

  set.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 5),
                              .einheiten = 3, .preis = 4.99}));
  set.Umsaetze.Insert(Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2008, 1, 6),
                              .einheiten = -2, .preis = 5}));
  set.Umsaetze.Insert(Umsatz({.kundenNr = 10001, .bestellNr = "B2", .kauf = CDatum(2008, 1, 7),
                              .einheiten = 0, .preis = 5}));

  CKinder lena;
  lena.SetKundenNr(10000);
  lena.SetKindVorname(CStr("Lena"));
  lena.SetGeburtsdatum(CDatum(2000, 3, 16));
  CKinder ownKunde;
  ownKunde.SetKundenNr(10000);
  ownKunde.SetKindKundenNr(10002);
  ownKunde.SetKindVorname(CStr("veraltet"));
  ownKunde.SetBemerkungen(CStr("veraltet"));
  CKinder ohneGeburtsname = ownKunde;
  ohneGeburtsname.SetKindKundenNr(10003);
  for (const CKinder& c : {lena, ownKunde, ohneGeburtsname}) set.Kinder.Insert(c);

  CTermin termin = Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                         .datum = CDatum(2008, 1, 5, 10, 0, 0),
                                         .gruppenNummern = {5, 3, 9}});
  set.Termine.Insert(termin);
  set.Urlaube.Insert(Urlaub({.kundenNr = 10001, .abreise = CDatum(2008, 8, 1),
                             .rueckkunft = CDatum(2008, 8, 9)}));

  set.ZielPlaene.Insert(PlanMonat("Vorbei", CDatum(2008, 1, 1), 2, 1));
  set.ZielPlaene.Insert(PlanMonat("Jetzt", CDatum(2008, 3, 1), 1, 0, {5, 3}));
  set.ZielPlaene.Insert(PlanMonat("Zukunft", CDatum(2008, 4, 1), 2, 0));
  CZielPlan alle = PlanMonat("Alle", CDatum(2008, 3, 1), 1, 0, {3});
  alle.SetAlleGruppen(1);
  set.ZielPlaene.Insert(alle);
  Derive();

  const CProdukt& p = ProduktNr("A1");
  EXPECT_EQ(p.GetGruppenName(), CStr("Pflege"));
  EXPECT_DOUBLE_EQ(p.GetDemoWert(), 14.97);
  EXPECT_EQ(ProduktNr("B2").GetGruppenName(), CStr());

  const CUmsatz& sale = set.Umsaetze.At(0);
  EXPECT_EQ(sale.GetStatus(), 2);
  EXPECT_EQ(sale.GetAnrede(), 0);
  EXPECT_EQ(sale.GetVorname(), CStr("Anna"));
  EXPECT_EQ(sale.GetNachname(), CStr("Berger"));
  EXPECT_EQ(sale.GetArtikelBezeichnung(), CStr("Creme"));
  EXPECT_EQ(sale.GetGruppenNr(), 3);
  EXPECT_EQ(sale.GetGruppenBezeichnung(), CStr("Pflege"));
  EXPECT_DOUBLE_EQ(sale.GetGesamtBetrag(), 14.97);
  // Amounts are computed whatever the units.
  EXPECT_DOUBLE_EQ(set.Umsaetze.At(1).GetGesamtBetrag(), -10.0);
  EXPECT_EQ(set.Umsaetze.At(1).GetAnrede(), 1);
  EXPECT_DOUBLE_EQ(set.Umsaetze.At(2).GetGesamtBetrag(), 0.0);

  ASSERT_EQ(set.Kinder.GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const CKinder& c = set.Kinder.At(i);
    EXPECT_EQ(c.GetVorname(), CStr("Anna"));
    EXPECT_EQ(c.GetKundenStatus(), 2);
    EXPECT_EQ(c.GetPartnerNr(), 10001);
    EXPECT_EQ(c.GetPartnerAnrede(), 1);
    EXPECT_EQ(c.GetPartnerVorname(), CStr("Karl"));
    EXPECT_EQ(c.GetPartnerNachname(), CStr("Berger"));
  }
  struct ChildCase {
    int ownNr;
    const char* vorname;
    const char* bemerkungen;
    int alter;
    const char* sternzeichen;
  };
  const ChildCase children[] = {{0, "Lena", "", 7, "Fische"},
                                {10002, "Max", "Geburtsname Huber", 18, "Steinbock"},
                                {10003, "Lisa", "", -1, ""}};
  for (const ChildCase& c : children) {
    const auto it = std::find_if(set.Kinder.Block().begin(), set.Kinder.Block().begin() + 3,
                                 [&](const CKinder& k) { return k.GetKindKundenNr() == c.ownNr; });
    ASSERT_NE(it, set.Kinder.Block().begin() + 3) << c.ownNr;
    EXPECT_EQ(it->GetKindVorname(), CStr(c.vorname)) << c.ownNr;
    EXPECT_EQ(it->GetBemerkungen(), CStr(c.bemerkungen)) << c.ownNr;
    EXPECT_EQ(it->GetAlter(), c.alter) << c.ownNr;
    EXPECT_EQ(it->GetSternzeichen(), CStr(c.sternzeichen)) << c.ownNr;
  }

  const CTermin& t = set.Termine.At(0);
  EXPECT_EQ(t.GetNachname(), CStr("Berger"));
  EXPECT_EQ(t.GetKundenStatus(), 2);
  EXPECT_EQ(t.GetGruppenNamen().Join(), CStr("Düfte, Pflege, "));
  EXPECT_EQ(set.Urlaube.At(0).GetVorname(), CStr("Karl"));

  std::map<std::string, const CZielPlan*> plans;
  for (int i = 0; i < set.ZielPlaene.GetCount(); ++i) {
    plans[set.ZielPlaene.At(i).GetName().ToUtf8()] = &set.ZielPlaene.At(i);
  }
  EXPECT_EQ(plans["Vorbei"]->GetStatus(), CZielPlan::kExpired);
  EXPECT_EQ(plans["Jetzt"]->GetStatus(), CZielPlan::kCurrent);
  EXPECT_EQ(plans["Zukunft"]->GetStatus(), CZielPlan::kFuture);
  EXPECT_EQ(plans["Jetzt"]->GetGruppenNamen().Join(), CStr("Pflege, Düfte"));
  EXPECT_TRUE(plans["Alle"]->GetGruppenNummern().empty());
  EXPECT_TRUE(plans["Alle"]->GetGruppenNamen().empty());
}

// A sale's copied texts share the bytes of its customer's and product's:
// those it held as equal bytes of its own and stale ones alike; a second
// link keeps them.
TEST_F(DerivedDataTest, ASaleSharesTheTextsItCopies) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                           .nachname = "Berger"}));
  set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
  set.Produkte.Insert(Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1, .gruppe = 3,
                               .preis = 10}));
  CUmsatz ownBytes = Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 5),
                             .einheiten = 1, .preis = 10});
  ownBytes.SetVorname(CStr("Anna"));
  ownBytes.SetArtikelBezeichnung(CStr("Creme"));
  CUmsatz stale = Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 6),
                          .einheiten = 1, .preis = 10});
  stale.SetNachname(CStr("veraltet"));
  stale.SetGruppenBezeichnung(CStr("veraltet"));
  for (const CUmsatz& u : {ownBytes, stale, Umsatz({.kundenNr = 10000, .bestellNr = "A1",
                                                    .kauf = CDatum(2008, 1, 7), .einheiten = 1,
                                                    .preis = 10})}) {
    set.Umsaetze.Insert(u);
  }
  const auto shares = [](const CStr& a, const CStr& b) { return &a.Bytes() == &b.Bytes(); };
  const auto expectShared = [&] {
    const CKunde& anna = set.Kunden.At(0);
    const CProdukt& creme = set.Produkte.At(0);
    for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
      const CUmsatz& sale = set.Umsaetze.At(i);
      EXPECT_TRUE(shares(sale.GetVorname(), anna.GetVorname())) << i;
      EXPECT_TRUE(shares(sale.GetNachname(), anna.GetNachname())) << i;
      EXPECT_TRUE(shares(sale.GetArtikelBezeichnung(), creme.GetBezeichnung())) << i;
      EXPECT_TRUE(shares(sale.GetGruppenBezeichnung(), creme.GetGruppenName())) << i;
      EXPECT_EQ(sale.GetNachname(), CStr("Berger")) << i;
      EXPECT_EQ(sale.GetGruppenBezeichnung(), CStr("Pflege")) << i;
    }
  };
  Derive();
  expectShared();
  const std::string* vorname = &set.Umsaetze.At(0).GetVorname().Bytes();
  Derive();
  expectShared();
  EXPECT_EQ(&set.Umsaetze.At(0).GetVorname().Bytes(), vorname);
}

TEST_F(DerivedDataTest, ALinkToAMissingRecordLeavesItsCopiesEmpty) {
  CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                       .nachname = "Berger"});
  anna.SetPartnerNr(10009);
  anna.SetPartnerAnrede(1);
  anna.SetPartnerVorname(CStr("veraltet"));
  anna.SetPartnerGeburtsdatum(CDatum(1960, 1, 1));
  set.Kunden.Insert(anna);
  set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
  set.Produkte.Insert(Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1, .gruppe = 3,
                               .preis = 10}));

  CUmsatz stale = Umsatz({.kundenNr = 10009, .bestellNr = "ZZ", .kauf = CDatum(2008, 1, 5),
                          .einheiten = 2, .preis = 10});
  stale.SetStatus(2);
  stale.SetVorname(CStr("veraltet"));
  stale.SetArtikelBezeichnung(CStr("veraltet"));
  stale.SetGruppenNr(3);
  stale.SetGruppenBezeichnung(CStr("veraltet"));
  set.Umsaetze.Insert(stale);
  set.Umsaetze.Insert(Umsatz({.kundenNr = 10009, .bestellNr = "A1", .kauf = CDatum(2008, 1, 5),
                              .einheiten = 1, .preis = 10}));
  set.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "ZZ", .kauf = CDatum(2008, 1, 5),
                              .einheiten = 1, .preis = 7}));

  CKinder kind;
  kind.SetKundenNr(10009);
  kind.SetKindKundenNr(10008);
  kind.SetKindVorname(CStr("veraltet"));
  kind.SetPartnerNr(10000);
  kind.SetGeburtsdatum(CDatum(2000, 1, 1));
  set.Kinder.Insert(kind);
  CTermin termin = Termin(kPartyTermin, {.kundenNr = 10009, .status = CTermin::kDone,
                                         .datum = CDatum(2008, 1, 5), .gruppenNummern = {9}});
  termin.SetVorname(CStr("veraltet"));
  set.Termine.Insert(termin);
  CUrlaub urlaub = Urlaub({.kundenNr = 10009, .abreise = CDatum(2008, 1, 5),
                           .rueckkunft = CDatum(2008, 1, 6)});
  urlaub.SetNachname(CStr("veraltet"));
  set.Urlaube.Insert(urlaub);
  Derive();

  const CKunde& a = KundeNr(10000);
  EXPECT_EQ(a.GetPartnerNr(), 10009);
  EXPECT_EQ(a.GetPartnerAnrede(), 2);
  EXPECT_EQ(a.GetPartnerVorname(), CStr());
  EXPECT_EQ(Text(a.GetPartnerGeburtsdatum()), "null");

  // By customer, then order number: Anna's sale, then the missing customer's A1 and ZZ.
  const CUmsatz& s = set.Umsaetze.At(2);
  EXPECT_EQ(s.GetKundenNr(), 10009);
  EXPECT_EQ(s.GetBestellNr(), CStr("ZZ"));
  EXPECT_EQ(s.GetStatus(), 0);
  EXPECT_EQ(s.GetVorname(), CStr());
  EXPECT_EQ(s.GetArtikelBezeichnung(), CStr());
  EXPECT_EQ(s.GetGruppenNr(), 0);
  EXPECT_EQ(s.GetGruppenBezeichnung(), CStr());
  EXPECT_DOUBLE_EQ(s.GetGesamtBetrag(), 20.0);

  const CKinder& c = set.Kinder.At(0);
  EXPECT_EQ(c.GetKundenStatus(), 0);
  EXPECT_EQ(c.GetPartnerNr(), 0);
  EXPECT_EQ(c.GetKindVorname(), CStr());
  EXPECT_EQ(Text(c.GetGeburtsdatum()), "null");
  EXPECT_EQ(c.GetAlter(), -1);
  EXPECT_EQ(c.GetSternzeichen(), CStr());
  EXPECT_EQ(set.Termine.At(0).GetVorname(), CStr());
  EXPECT_EQ(set.Termine.At(0).GetGruppenNamen().GetSize(), 1);
  EXPECT_EQ(set.Urlaube.At(0).GetNachname(), CStr());

  // Only the records that exist count: the customer's sale of the missing
  // product, the product's sale to the missing customer.
  EXPECT_DOUBLE_EQ(a.GetUmsatzBzr1(), 7.0);
  EXPECT_DOUBLE_EQ(ProduktNr("A1").GetUmsatzBzr1(), 10.0);
  EXPECT_EQ(ProduktNr("A1").GetKundenBzr1(), 1);
  EXPECT_DOUBLE_EQ(GruppeNr(3).GetUmsatzBzr1(), 10.0);
  EXPECT_EQ(GruppeNr(3).GetTerminAnzahlBzr1(), 0);
}

// ---- statistics

class DerivedStatisticsTest : public DerivedDataTest {
 protected:
  DerivedStatisticsTest() {
    for (const CKunde& k : {Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                                   .nachname = "Berger"}),
                            Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                                   .nachname = "Moser"}),
                            Kunde({.nr = 10002, .status = 2, .anrede = 0, .vorname = "Max",
                                   .nachname = "Huber"})}) {
      set.Kunden.Insert(k);
    }
    set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
    set.Gruppen.Insert(Gruppe({.nr = 7, .name = "Düfte", .status = 1}));
    set.Produkte.Insert(Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1,
                                 .gruppe = 3, .preis = 10}));
    set.Produkte.Insert(Produkt({.bestellNr = "B2", .bezeichnung = "Parfum", .status = 1,
                                 .gruppe = 7, .preis = 50}));
    for (const CTermin& t : {
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone, .datum = kParty,
                                   .gruppenNummern = {3}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kPlanned,
                                   .datum = CDatum(2008, 2, 1, 10, 0, 0), .gruppenNummern = {3}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2007, 1, 15, 10, 0, 0), .gruppenNummern = {7}}),
             Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 2, 20, 10, 0, 0),
                                   .gruppenNummern = {3, 7}}),
         }) {
      set.Termine.Insert(t);
    }
    for (const CUmsatz& s : {
             // the last second of BZR1
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 2, 29, 23, 59, 59),
                     .einheiten = 2, .preis = 10}),
             // bought after BZR1, but booked at an appointment in it
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 3, 1, 10, 0, 0),
                     .termin = kParty, .einheiten = 3, .preis = 10}),
             // no units: counts nowhere, not even at its appointment
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 20),
                     .termin = kParty, .einheiten = 0, .preis = 10}),
             Umsatz({.kundenNr = 10000, .bestellNr = "B2", .kauf = CDatum(2007, 2, 1),
                     .einheiten = 1, .preis = 50}),
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 3, 1),
                     .einheiten = 5, .preis = 10}),  // after BZR1
             Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2008, 1, 20),
                     .einheiten = 1, .preis = 10}),
             Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2008, 1, 25),
                     .einheiten = 1, .preis = 10}),
             Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2007, 1, 5),
                     .einheiten = 1, .preis = 10}),
             // booked at the appointment of that day at 10:00
             Umsatz({.kundenNr = 10001, .bestellNr = "B2", .kauf = CDatum(2008, 2, 20, 18, 0, 0),
                     .termin = CDatum(2008, 2, 20, 18, 0, 0), .einheiten = 1, .preis = 50}),
         }) {
      set.Umsaetze.Insert(s);
    }
  }

  static inline const CDatum kParty{2008, 1, 10, 14, 0, 0};
};

// The four fields of one statistics block.
struct Block {
  double bzr1, bzr2, diff, steig;
};

void ExpectBlock(const Block& actual, const Block& expected, const char* what) {
  EXPECT_NEAR(actual.bzr1, expected.bzr1, 1e-4) << what;
  EXPECT_NEAR(actual.bzr2, expected.bzr2, 1e-4) << what;
  EXPECT_NEAR(actual.diff, expected.diff, 1e-4) << what;
  if (expected.steig == kPlus) {
    EXPECT_EQ(actual.steig, kPlus) << what;
  } else {
    EXPECT_NEAR(actual.steig, expected.steig, 1e-4) << what;
  }
}

TEST_F(DerivedStatisticsTest, CustomersSumTheirSalesAndDoneAppointmentsPerPeriod) {
  Derive();
  set.ComputeStatistics();  // a second pass starts from zero again

  struct Case {
    int nr;
    Block umsatz, monat, termine, terminUmsatz, mittel, nachbestell;
  };
  const Case cases[] = {
      {10000, {50, 50, 0, 0}, {25, 25, 0, 0}, {1, 1, 0, 0}, {30, 0, 30, kPlus}, {30, 0, 30, kPlus},
       {40, 100, -60, -60}},
      {10001, {70, 10, 60, 600}, {35, 5, 30, 600}, {1, 0, 1, kPlus}, {50, 0, 50, kPlus},
       {50, 0, 50, kPlus}, {28.57, 100, -71.43, -71.43}},
      {10002, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nr);
    const CKunde& k = KundeNr(c.nr);
    ExpectBlock({k.GetUmsatzBzr1(), k.GetUmsatzBzr2(), k.GetUmsatzDiff(), k.GetUmsatzSteig()},
                c.umsatz, "Umsatz");
    ExpectBlock({k.GetMonatsumsatzBzr1(), k.GetMonatsumsatzBzr2(), k.GetMonatsumsatzDiff(),
                 k.GetMonatsumsatzSteig()},
                c.monat, "Monatsumsatz");
    ExpectBlock({double(k.GetTerminAnzahlBzr1()), double(k.GetTerminAnzahlBzr2()),
                 double(k.GetTerminAnzahlDiff()), k.GetTerminAnzahlSteig()},
                c.termine, "Terminanzahl");
    ExpectBlock({k.GetTerminUmsatzBzr1(), k.GetTerminUmsatzBzr2(), k.GetTerminUmsatzDiff(),
                 k.GetTerminUmsatzSteig()},
                c.terminUmsatz, "Terminumsatz");
    ExpectBlock({k.GetMittlTerminUmsatzBzr1(), k.GetMittlTerminUmsatzBzr2(),
                 k.GetMittlTerminUmsatzDiff(), k.GetMittlTerminUmsatzSteig()},
                c.mittel, "Mittl. Terminumsatz");
    ExpectBlock({k.GetNachbestellAnteilBzr1(), k.GetNachbestellAnteilBzr2(),
                 k.GetNachbestellAnteilDiff(), k.GetNachbestellAnteilSteig()},
                c.nachbestell, "Nachbestellanteil");
  }
}

TEST_F(DerivedStatisticsTest, AppointmentsCollectTheSalesBookedOnTheirDay) {
  Derive();
  set.ComputeStatistics();

  const CTermin& party = TerminAt(10000, kParty);
  EXPECT_DOUBLE_EQ(party.GetUmsatz(), 30.0);
  EXPECT_EQ(party.GetBestellNummern().Join(), CStr("A1"));
  EXPECT_EQ(party.GetArtikel().Join(), CStr("Creme"));
  const CTermin& other = TerminAt(10001, CDatum(2008, 2, 20));
  EXPECT_DOUBLE_EQ(other.GetUmsatz(), 50.0);
  EXPECT_EQ(other.GetArtikel().Join(), CStr("Parfum"));
  const CTermin& planned = TerminAt(10000, CDatum(2008, 2, 1));
  EXPECT_DOUBLE_EQ(planned.GetUmsatz(), 0.0);
  EXPECT_TRUE(planned.GetBestellNummern().empty());
}

TEST_F(DerivedStatisticsTest, ProductsAndGroupsSumTheirSalesAndCountDistinctCustomers) {
  Derive();

  struct Case {
    const char* what;
    Block einheiten, umsatz, terminUmsatz, nachbestell, kunden, termine;
  };
  const auto artikel = [](const auto& r, const char* what, const Block& termine) {
    return Case{what,
                {r.GetEinheitenBzr1(), r.GetEinheitenBzr2(), r.GetEinheitenDiff(),
                 r.GetEinheitenSteig()},
                {r.GetUmsatzBzr1(), r.GetUmsatzBzr2(), r.GetUmsatzDiff(), r.GetUmsatzSteig()},
                {r.GetTerminUmsatzBzr1(), r.GetTerminUmsatzBzr2(), r.GetTerminUmsatzDiff(),
                 r.GetTerminUmsatzSteig()},
                {r.GetNachbestellBzr1(), r.GetNachbestellBzr2(), r.GetNachbestellDiff(),
                 r.GetNachbestellSteig()},
                {double(r.GetKundenBzr1()), double(r.GetKundenBzr2()), double(r.GetKundenDiff()),
                 r.GetKundenSteig()},
                termine};
  };
  const CGruppe& g3 = GruppeNr(3);
  const CGruppe& g7 = GruppeNr(7);
  const Block none{0, 0, 0, 0};
  const Case actual[] = {
      artikel(ProduktNr("A1"), "A1", none),
      artikel(ProduktNr("B2"), "B2", none),
      artikel(g3, "Gruppe 3",
              {double(g3.GetTerminAnzahlBzr1()), double(g3.GetTerminAnzahlBzr2()),
               double(g3.GetTerminAnzahlDiff()), g3.GetTerminAnzahlSteig()}),
      artikel(g7, "Gruppe 7",
              {double(g7.GetTerminAnzahlBzr1()), double(g7.GetTerminAnzahlBzr2()),
               double(g7.GetTerminAnzahlDiff()), g7.GetTerminAnzahlSteig()}),
  };
  // A1: 2 + 3 units of Anna and 1 + 1 of Karl in BZR1, 1 of Karl in BZR2.
  const Case a1{"A1",         {7, 1, 6, 600},          {70, 10, 60, 600}, {30, 0, 30, kPlus},
                {57.14, 100, -42.86, -42.86}, {2, 1, 1, 100}, none};
  const Case b2{"B2", {1, 1, 0, 0}, {50, 50, 0, 0}, {50, 0, 50, kPlus}, {0, 100, -100, -100},
                {1, 1, 0, 0}, none};
  const Case expected[] = {a1, b2, {"Gruppe 3", a1.einheiten, a1.umsatz, a1.terminUmsatz,
                                     a1.nachbestell, a1.kunden, {2, 0, 2, kPlus}},
                           {"Gruppe 7", b2.einheiten, b2.umsatz, b2.terminUmsatz, b2.nachbestell,
                            b2.kunden, {1, 1, 0, 0}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].what);
    ExpectBlock(actual[i].einheiten, expected[i].einheiten, "Einheiten");
    ExpectBlock(actual[i].umsatz, expected[i].umsatz, "Umsatz");
    ExpectBlock(actual[i].terminUmsatz, expected[i].terminUmsatz, "Terminumsatz");
    ExpectBlock(actual[i].nachbestell, expected[i].nachbestell, "Nachbestellanteil");
    ExpectBlock(actual[i].kunden, expected[i].kunden, "Kunden");
    ExpectBlock(actual[i].termine, expected[i].termine, "Termine");
  }
}

TEST_F(DerivedStatisticsTest, APeriodWithoutMonthsHasAMeanMonthlyTurnoverOf0) {
  const CDateWindow empty[] = {CDateWindow(),
                               CDateWindow(CDatum(2007, 2, 1), CDatum(2007, 1, 1))};
  for (const CDateWindow& window : empty) {
    set.BZR2 = window;
    Derive();
    const CKunde& k = KundeNr(10001);
    EXPECT_DOUBLE_EQ(k.GetMonatsumsatzBzr1(), 35.0);
    EXPECT_DOUBLE_EQ(k.GetMonatsumsatzBzr2(), 0.0);
    EXPECT_DOUBLE_EQ(k.GetUmsatzBzr2(), 0.0);
    EXPECT_EQ(k.GetMonatsumsatzSteig(), kPlus);
  }
}

// ---- through the files

class DerivedDataFilesTest : public DerivedStatisticsTest {
 protected:
  DerivedDataFilesTest() {
    set.SetProgramDir(dir_.Str());
  }

  TempFolder dir_{"derived"};
};

TEST_F(DerivedDataFilesTest, LoadingFillsTheDerivedData) {
  CKunde anna = set.Kunden.At(0);
  anna.SetPartnerNr(10001);
  set.Kunden.ReplaceAt(0, anna);
  CZielPlan plan = PlanMonat("Winter", CDatum(2008, 1, 1), 1, 0, {3});
  plan.SetUmsatz(CZielPlan::kPlan, 100);
  set.ZielPlaene.Insert(plan);
  set.ForEachSlot([](auto& slot) {
    for (int i = 0; i < slot.GetCount(); ++i) ASSERT_TRUE(slot.At(i).IsValid()) << i;
  });
  ASSERT_TRUE(set.SaveDatabases(kDbAll));

  CDatabaseSet loaded;
  loaded.SetProgramDir(dir_.Str());
  ASSERT_EQ(loaded.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  ASSERT_EQ(loaded.Umsaetze.GetCount(), set.Umsaetze.GetCount());

  const CKunde& a = loaded.Kunden.At(loaded.Kunden.FindByNumber(10000));
  EXPECT_EQ(a.GetPartnerVorname(), CStr("Karl"));
  EXPECT_EQ(Text(a.GetLetzterTermin()), "10.01.2008 14:00:00");
  const CUmsatz& sale = loaded.Umsaetze.At(0);
  EXPECT_EQ(sale.GetNachname(), CStr("Berger"));
  EXPECT_EQ(sale.GetGruppenBezeichnung(), CStr("Pflege"));
  EXPECT_GT(sale.GetGesamtBetrag(), 0.0);
  EXPECT_DOUBLE_EQ(
      loaded.Termine.At(loaded.Termine.FindByKundeDate(10000, kParty)).GetUmsatz(), 30.0);
  // The default periods: the twelve months to today (with the sale of 1 March)
  // and the twelve before.
  EXPECT_DOUBLE_EQ(a.GetUmsatzBzr1(), 100.0);
  EXPECT_DOUBLE_EQ(a.GetUmsatzBzr2(), 50.0);
  EXPECT_EQ(loaded.Gruppen.At(loaded.Gruppen.FindByNumber(3)).GetKundenBzr1(), 2);
  // January 2008 in group 3: Anna's 30 at the party and Karl's 20.
  const CZielPlan& winter = loaded.ZielPlaene.At(0);
  EXPECT_EQ(winter.GetStatus(), CZielPlan::kExpired);
  EXPECT_EQ(winter.GetGruppenNamen().Join(), CStr("Pflege"));
  EXPECT_DOUBLE_EQ(winter.GetUmsatz(CZielPlan::kIst), 50.0);
  EXPECT_DOUBLE_EQ(winter.GetErreicht(CZielPlan::kUmsatz), 50.0);
  EXPECT_EQ(winter.GetAnzahl(CZielPlan::kTermine, CZielPlan::kIst), 1);
}

}  // namespace
