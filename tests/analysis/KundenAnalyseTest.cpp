#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "analysis/CAnalyseTagArray.h"
#include "analysis/CKundenAnalyse.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "records/CKinder.h"
#include "records/CTermin.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

namespace {

constexpr int kKunde = 10000;
constexpr int kActiveGroups = 1;

std::string Utf8(const CStr& text) { return text.ToUtf8(); }

// Anna (10000) was shown "Pflege" (1) at a planned appointment and "Make-up"
// (2) at a done one; "Düfte" (3) is an inactive group she bought from long
// ago, "Schmuck" (4) one she never bought from. She bought two "Pflege"
// products (A1 twice) and one "Make-up" product. Berta (10001) bought A1 too.
// Today is 15.03.2009.
class KundenAnalyseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2009, 3, 15, 10, 0, 0});
    anna = Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna", .nachname = "Berger"});
    set.Kunden.Insert(anna);
    set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Berta",
                             .nachname = "Cerny"}));
    set.Gruppen.Insert(Gruppe({.nr = 1, .name = "Pflege", .status = 1}));
    set.Gruppen.Insert(Gruppe({.nr = 2, .name = "Make-up", .status = 1}));
    set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Düfte", .status = 2}));
    set.Gruppen.Insert(Gruppe({.nr = 4, .name = "Schmuck", .status = 1}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kDone,
                                             .datum = CDatum(2008, 5, 5, 10, 0),
                                             .gruppenNummern = {2}}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kPlanned,
                                             .datum = CDatum(2009, 4, 2, 10, 0),
                                             .gruppenNummern = {1}}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A1", .gruppe = 1,
                                           .kauf = CDatum(2008, 2, 1), .verbrauchsDauer = 30}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A1", .gruppe = 1,
                                           .kauf = CDatum(2008, 6, 1), .verbrauchsDauer = 30}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A2", .gruppe = 1,
                                           .kauf = CDatum(2008, 3, 10), .verbrauchsDauer = 60}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "M1", .gruppe = 2,
                                           .kauf = CDatum(2008, 5, 5), .verbrauchsDauer = 20}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "D1", .gruppe = 3,
                                           .kauf = CDatum(2005, 1, 1), .verbrauchsDauer = 400}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = 10001, .bestellNr = "A1", .gruppe = 1,
                                           .kauf = CDatum(2001, 1, 1), .verbrauchsDauer = 30}));
  }

  void Load(int width = 1024) { analyse.Load(set, anna, kActiveGroups, now, width); }

  TestPlatform platform;
  CDatabaseSet set;
  CKunde anna;
  CKundenAnalyse analyse;
  const CDatum now{2009, 3, 15, 10, 0, 0};
};

TEST_F(KundenAnalyseTest, ARowPerGroupAndAFurtherRowPerFurtherProductOfTheGroup) {
  Load();
  struct Row {
    int gruppe;
    const char* name;
    int status;
    const char* bestellNr;
    std::vector<std::string> bought;  // oldest first
  };
  // "Düfte" does not pass the group filter: its row and its sale are gone.
  const Row expected[] = {
      {1, "Pflege", CTermin::kPlanned, "A1", {"01.02.2008", "01.06.2008"}},
      {1, "Pflege", CTermin::kPlanned, "A2", {"10.03.2008"}},
      {2, "Make-up", CTermin::kDone, "M1", {"05.05.2008"}},
      {4, "Schmuck", 0, "", {}},
  };
  ASSERT_EQ(analyse.GetRows().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const CKundenAnalyseRow& row = analyse.GetRows()[i];
    EXPECT_EQ(row.GruppenNr, expected[i].gruppe) << i;
    EXPECT_EQ(Utf8(row.GruppenName), expected[i].name) << i;
    EXPECT_EQ(row.Status, expected[i].status) << i;
    EXPECT_EQ(Utf8(row.BestellNr), expected[i].bestellNr) << i;
    std::vector<std::string> bought;
    for (const CUmsatz& sale : row.Umsaetze) {
      EXPECT_EQ(sale.GetKundenNr(), kKunde);
      bought.push_back(Utf8(sale.GetKaufDatum().Format("%d.%m.%Y")));
    }
    EXPECT_EQ(bought, expected[i].bought) << i;
  }
  EXPECT_TRUE(analyse.IsLoaded());
  EXPECT_EQ(analyse.GetKunde().GetKundenNr(), kKunde);
}

TEST_F(KundenAnalyseTest, AFilteredGroupsSaleDoesNotWidenThePeriod) {
  Load();
  // From the first shown purchase (not the 2005 one) to today plus one year.
  EXPECT_EQ(Text(analyse.GetPeriod()), "01.02.2008 00:00:00 - 31.03.2010 23:59:59");
  // With every group the old sale shows and its row opens the period.
  analyse.Load(set, anna, 3, now, 1024);
  EXPECT_EQ(analyse.GetRows().size(), 5u);
  EXPECT_EQ(Text(analyse.GetPeriod()), "01.01.2005 00:00:00 - 31.03.2010 23:59:59");
}

TEST_F(KundenAnalyseTest, ReloadingReplacesTheRows) {
  Load();
  Load();
  EXPECT_EQ(analyse.GetRows().size(), 4u);
  EXPECT_EQ(analyse.GetRows()[0].Umsaetze.size(), 2u);
}

// The chart period of one customer with the sales given (all in one shown
// group), of a database whose other data are Berta's sale of 03.04.2007 and
// her done appointment of 20.10.2009.
TEST(KundenAnalysePeriod, FromFirstPurchaseToLastUseUpAtLeastTodayAndYearsForTheScreen) {
  struct Sale {
    CDatum kauf;
    int days;
  };
  struct Case {
    const char* what;
    std::vector<Sale> sales;
    CDatum today;
    int width;
    const char* period;
  };
  const Case cases[] = {
      {"no sale: the data range, today inside it", {}, CDatum(2009, 3, 15), 1024,
       "01.04.2007 00:00:00 - 31.10.2010 23:59:59"},
      {"use-up after today", {{CDatum(2008, 12, 20), 200}}, CDatum(2009, 3, 15), 1024,
       "01.12.2008 00:00:00 - 31.07.2010 23:59:59"},
      {"used up before today", {{CDatum(2005, 6, 30), 10}}, CDatum(2009, 3, 15), 1024,
       "01.06.2005 00:00:00 - 31.03.2010 23:59:59"},
      {"1094 pixels still add one year", {{CDatum(2005, 6, 30), 10}}, CDatum(2009, 3, 15), 1094,
       "01.06.2005 00:00:00 - 31.03.2010 23:59:59"},
      {"1095 pixels add two years", {{CDatum(2005, 6, 30), 10}}, CDatum(2009, 3, 15), 1095,
       "01.06.2005 00:00:00 - 31.03.2011 23:59:59"},
      {"1920 pixels add two years", {{CDatum(2005, 6, 30), 10}}, CDatum(2009, 3, 15), 1920,
       "01.06.2005 00:00:00 - 31.03.2011 23:59:59"},
      {"29 February moves on to 1 March", {{CDatum(2011, 1, 10), 10}}, CDatum(2012, 2, 29),
       1024, "01.01.2011 00:00:00 - 31.03.2013 23:59:59"},
      {"earliest and latest of several sales",
       {{CDatum(2008, 5, 1), 400}, {CDatum(2007, 11, 11), 10}, {CDatum(2008, 9, 1), 10}},
       CDatum(2009, 3, 15), 1024, "01.11.2007 00:00:00 - 30.06.2010 23:59:59"},
      {"the end held at the last day of the calendar", {{CDatum(2700, 1, 1), 9999}},
       CDatum(2009, 3, 15), 1024, "01.01.2700 00:00:00 - 31.12.2704 23:59:59"},
  };
  for (const Case& c : cases) {
    TestPlatform platform;
    platform.clock.Set({c.today.GetYear(), c.today.GetMonth(), c.today.GetDay(), 9, 0, 0});
    CDatabaseSet set;
    set.Gruppen.Insert(Gruppe({.nr = 1, .name = "Pflege", .status = 1}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = 10001, .bestellNr = "B1", .gruppe = 1,
                                           .kauf = CDatum(2007, 4, 3), .verbrauchsDauer = 30}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                             .datum = CDatum(2009, 10, 20, 9, 0)}));
    for (const Sale& sale : c.sales) {
      set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A1", .gruppe = 1,
                                             .kauf = sale.kauf, .verbrauchsDauer = sale.days}));
    }
    CKundenAnalyse analyse;
    analyse.Load(set, Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna",
                             .nachname = "Berger"}), kActiveGroups,
                 CDatum(c.today.GetYear(), c.today.GetMonth(), c.today.GetDay(), 9, 0, 0),
                 c.width);
    EXPECT_EQ(Text(analyse.GetPeriod()), c.period) << c.what;
    // One day entry per day of the period.
    EXPECT_EQ(analyse.GetTags().GetSize(),
              static_cast<int>(analyse.GetPeriod().From.GetDaysTo(analyse.GetPeriod().To)) + 1)
        << c.what;
  }
}

// ---- day entries

// The period of 2008 and 2009 (today 15.03.2009) for the customer given.
class AnalyseTagsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.clock.Set({2009, 3, 15, 10, 0, 0}); }

  void Build(const CKunde& kunde) { tags.BuildEvents(set, kunde, period, today); }

  const CAnalyseTag& On(const CDatum& date) const {
    return tags[static_cast<int>(period.From.GetDaysTo(date))];
  }
  std::string TextOn(const CDatum& date) const { return Utf8(On(date).Text); }
  // The bits of all entries ored together.
  int AllBits() const {
    int bits = 0;
    for (int i = 0; i < tags.GetSize(); ++i) bits |= tags[i].Bits;
    return bits;
  }

  TestPlatform platform;
  CDatabaseSet set;
  CAnalyseTagArray tags;
  const CDateWindow period{CDatum(2008, 1, 1), CDatum(2009, 12, 31, 23, 59, 59)};
  const CDatum today{2009, 3, 15, 10, 0, 0};
};

TEST_F(AnalyseTagsTest, OneEntryPerDayAndTodayMarked) {
  Build(Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));
  EXPECT_EQ(tags.GetSize(), 366 + 365);
  EXPECT_EQ(On(today).Bits, CAnalyseTagArray::kToday);
  EXPECT_EQ(TextOn(today), "15.03.2009 / Heute");
  EXPECT_EQ(AllBits(), CAnalyseTagArray::kToday);
  tags.Clear();
  EXPECT_EQ(tags.GetSize(), 0);
}

TEST_F(AnalyseTagsTest, EachOfTheCustomersDatesWithItsBitAndText) {
  CKunde k = Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna",
                    .nachname = "Berger"});
  k.SetGeburtsname(CStr("Huber"));
  k.SetGeburtsdatum(CDatum(1970, 1, 20));
  k.SetPartnerAnrede(1);
  k.SetPartnerVorname(CStr("Paul"));
  k.SetPartnerNachname(CStr("Berger"));
  k.SetPartnerGeburtsdatum(CDatum(1968, 2, 10));
  k.SetLetzterKontakt(CDatum(2008, 3, 3));
  k.SetNaechsterKontakt(CDatum(2009, 4, 4));
  k.SetKundeSeit(CDatum(2005, 5, 5));
  k.SetTaDatum(CDatum(2008, 6, 6));
  k.SetGvDatum(CDatum(2008, 7, 7));
  k.SetGpDatum(CDatum(2008, 8, 8));
  CKinder kind;
  kind.SetKundenNr(kKunde);
  kind.SetKindVorname(CStr("Lena"));
  kind.SetKindNachname(CStr("Berger"));
  kind.SetGeburtsdatum(CDatum(2008, 9, 9));
  set.Kinder.Insert(kind);
  Build(k);

  struct Case {
    CDatum day;
    int bits;
    const char* text;
  };
  const Case cases[] = {
      // The display name without birth name and birthday.
      {CDatum(2008, 1, 20), CAnalyseTagArray::kBirthday,
       "38. Geburtstag von Kunde Frau Anna Berger am 20.01.2008"},
      {CDatum(2009, 1, 20), CAnalyseTagArray::kBirthday,
       "39. Geburtstag von Kunde Frau Anna Berger am 20.01.2009"},
      {CDatum(2008, 2, 10), CAnalyseTagArray::kPartnerBirthday,
       "40. Geburtstag von Partner Herr Paul Berger am 10.02.2008"},
      {CDatum(2009, 2, 10), CAnalyseTagArray::kPartnerBirthday,
       "41. Geburtstag von Partner Herr Paul Berger am 10.02.2009"},
      {CDatum(2008, 3, 3), CAnalyseTagArray::kLastContact,
       "Letzter Kontakttermin am 03.03.2008"},
      {CDatum(2009, 4, 4), CAnalyseTagArray::kNextContact,
       "Nächster Kontakttermin am 04.04.2009"},
      {CDatum(2008, 5, 5), CAnalyseTagArray::kAnniversary,
       "3. Beratungsstellenjubiläum am 05.05.2008"},
      {CDatum(2009, 5, 5), CAnalyseTagArray::kAnniversary,
       "4. Beratungsstellenjubiläum am 05.05.2009"},
      {CDatum(2008, 6, 6), CAnalyseTagArray::kTA, "Terminabsprache am 06.06.2008"},
      {CDatum(2008, 7, 7), CAnalyseTagArray::kGV, "Geschäftsvorstellung am 07.07.2008"},
      {CDatum(2008, 8, 8), CAnalyseTagArray::kGP, "Geschäftspartner seit 08.08.2008"},
      // Born inside the period: no ordinal in the year of birth.
      {CDatum(2008, 9, 9), CAnalyseTagArray::kChildBirthday,
       "Geburtstag von Kind Lena Berger am 09.09.2008"},
      {CDatum(2009, 9, 9), CAnalyseTagArray::kChildBirthday,
       "1. Geburtstag von Kind Lena Berger am 09.09.2009"},
  };
  for (const Case& c : cases) {
    const std::string day = Utf8(c.day.Format("%d.%m.%Y"));
    EXPECT_EQ(On(c.day).Bits, c.bits) << day;
    EXPECT_EQ(TextOn(c.day), c.text) << day;
  }
  // Nothing on any other day but today.
  int marked = 0;
  for (int i = 0; i < tags.GetSize(); ++i) marked += tags[i].Bits != 0 ? 1 : 0;
  EXPECT_EQ(marked, static_cast<int>(std::size(cases)) + 1);
}

TEST_F(AnalyseTagsTest, TwoEventsOnOneDayShareTheEntryWithAnEmptyLineBetween) {
  CKunde k = Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna",
                    .nachname = "Berger"});
  k.SetHochzeitsdatum(CDatum(1990, 3, 15));
  Build(k);
  EXPECT_EQ(On(today).Bits, CAnalyseTagArray::kToday | CAnalyseTagArray::kWedding);
  EXPECT_EQ(TextOn(today), "15.03.2009 / Heute\r\n\r\n19. Hochzeitstag am 15.03.2009");
  EXPECT_EQ(TextOn(CDatum(2008, 3, 15)), "18. Hochzeitstag am 15.03.2008");
}

TEST_F(AnalyseTagsTest, TheTwentyNinthOfFebruaryFallsOnTheFirstOfMarchInACommonYear) {
  CKunde k = Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna",
                    .nachname = "Berger"});
  k.SetAnrede(2);
  k.SetGeburtsdatum(CDatum(1980, 2, 29));
  Build(k);
  EXPECT_EQ(On(CDatum(2009, 3, 1)).Bits, CAnalyseTagArray::kBirthday);
  EXPECT_EQ(TextOn(CDatum(2009, 3, 1)),
            "29. Geburtstag von Kunde Anna Berger am 01.03.2009\r\n"
            "Das Ereignis fand ursprünglich am 29.02.1980 statt");
  EXPECT_EQ(On(CDatum(2009, 2, 28)).Bits, 0);
  // In the leap year on its own day, without the second line.
  EXPECT_EQ(TextOn(CDatum(2008, 2, 29)), "28. Geburtstag von Kunde Anna Berger am 29.02.2008");
}

TEST_F(AnalyseTagsTest, AYearlyEventBeforeItsFirstOccurrenceIsLeftOut) {
  CAnalyseTagArray yearly;
  yearly.BuildEvents(set, CKunde(), period, CDatum());
  yearly.AddYearlyEvent(CDatum(2009, 6, 1), period, CAnalyseTagArray::kAnniversary, "X");
  yearly.AddYearlyEvent(CDatum(), period, CAnalyseTagArray::kAnniversary, "Y");
  int marked = 0;
  for (int i = 0; i < yearly.GetSize(); ++i) marked += yearly[i].Bits != 0 ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(Utf8(yearly[static_cast<int>(period.From.GetDaysTo(CDatum(2009, 6, 1)))].Text),
            "X am 01.06.2009");
}

TEST_F(AnalyseTagsTest, AddEventTakesOnlyDaysOfThePeriod) {
  tags.BuildEvents(set, CKunde(), period, CDatum());
  const int last = tags.GetSize() - 1;
  struct Case {
    CDatum date;
    int index;  // -1: nowhere
  };
  const Case cases[] = {
      {CDatum(2008, 1, 1), 0},
      {CDatum(2008, 1, 1, 23, 59, 59), 0},
      {CDatum(2009, 12, 31, 23, 0, 0), last},
      {CDatum(2007, 12, 31, 12, 0, 0), -1},
      {CDatum(2010, 1, 1), -1},
      {CDatum(), -1},
      {CDatum::CDatum_FromParts(2009, 2, 30, 0, 0, 0), -1},
  };
  for (const Case& c : cases) {
    CAnalyseTagArray one = tags;
    one.AddEvent(c.date, period, CAnalyseTagArray::kLastContact, "K");
    int at = -1;
    for (int i = 0; i < one.GetSize(); ++i) {
      if (one[i].Bits != 0) at = i;
    }
    EXPECT_EQ(at, c.index) << Utf8(c.date.Format("%d.%m.%Y %H:%M"));
  }
}

TEST_F(AnalyseTagsTest, VacationDaysFromDepartureToReturnWithinThePeriod) {
  CUrlaub rom = Urlaub({.kundenNr = kKunde, .abreise = CDatum(2008, 7, 10),
                        .rueckkunft = CDatum(2008, 7, 12)});
  rom.SetReiseziel(CStr("Rom"));
  set.Urlaube.Insert(rom);
  // Over the period's start: only the days inside it, all further days.
  set.Urlaube.Insert(Urlaub({.kundenNr = kKunde, .abreise = CDatum(2007, 12, 30),
                             .rueckkunft = CDatum(2008, 1, 2)}));
  // Without a valid return: the departure day alone.
  set.Urlaube.Insert(Urlaub({.kundenNr = kKunde, .abreise = CDatum(2009, 8, 1),
                             .rueckkunft = CDatum()}));
  Build(Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));

  const std::string romText = "Urlaub von 10.07.2008 bis 12.07.2008\r\nReiseziel: Rom";
  struct Case {
    CDatum day;
    int bits;
    std::string text;
  };
  const Case cases[] = {
      {CDatum(2008, 7, 9), 0, ""},
      {CDatum(2008, 7, 10), CAnalyseTagArray::kVacationStart, romText},
      {CDatum(2008, 7, 11), CAnalyseTagArray::kVacationDay, romText},
      {CDatum(2008, 7, 12), CAnalyseTagArray::kVacationDay, romText},
      {CDatum(2008, 7, 13), 0, ""},
      {CDatum(2008, 1, 1), CAnalyseTagArray::kVacationDay, "Urlaub von 30.12.2007 bis 02.01.2008"},
      {CDatum(2008, 1, 2), CAnalyseTagArray::kVacationDay, "Urlaub von 30.12.2007 bis 02.01.2008"},
      {CDatum(2008, 1, 3), 0, ""},
      {CDatum(2009, 8, 1), CAnalyseTagArray::kVacationStart, "Urlaub von 01.08.2009 bis "},
      {CDatum(2009, 8, 2), 0, ""},
  };
  for (const Case& c : cases) {
    const std::string day = Utf8(c.day.Format("%d.%m.%Y"));
    EXPECT_EQ(On(c.day).Bits, c.bits) << day;
    EXPECT_EQ(TextOn(c.day), c.text) << day;
  }
}

TEST_F(AnalyseTagsTest, EachAppointmentStatusHasItsBit) {
  set.Gruppen.Insert(Gruppe({.nr = 2, .name = "Make-up", .status = 1}));
  set.Gruppen.Insert(Gruppe({.nr = 5, .name = "Pflege", .status = 1}));
  CTermin done = Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kDone,
                                       .datum = CDatum(2008, 5, 5, 18, 30)});
  done.AddGruppe(5, CStr("Pflege"));
  done.AddGruppe(2, CStr("Make-up"));
  set.Termine.Insert(done);
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kFixed,
                                           .datum = CDatum(2008, 6, 6, 10, 0)}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kPlanned,
                                           .datum = CDatum(2009, 7, 7, 10, 0)}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = kKunde, .status = CTermin::kExpired,
                                           .datum = CDatum(2008, 8, 8, 10, 0)}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                           .datum = CDatum(2008, 9, 9, 10, 0)}));
  Build(Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));

  struct Case {
    CDatum day;
    int bits;
    const char* text;
  };
  const Case cases[] = {
      {CDatum(2008, 5, 5), CAnalyseTagArray::kDone,
       "Durchgeführter Termin am 05.05.2008 18:30\r\nThema: Party\r\n"
       "Vorgestellte Produktgruppen:\r\nMake-up, Pflege"},
      {CDatum(2008, 6, 6), CAnalyseTagArray::kFixed,
       "Fixierter Termin am 06.06.2008 10:00\r\nThema: Party"},
      {CDatum(2009, 7, 7), CAnalyseTagArray::kPlanned,
       "Geplanter Termin am 07.07.2009\r\nThema: Party"},
      {CDatum(2008, 8, 8), CAnalyseTagArray::kExpired,
       "Verfallener Termin am 08.08.2008 10:00\r\nThema: Party"},
      {CDatum(2008, 9, 9), 0, ""},  // another customer's
  };
  for (const Case& c : cases) {
    const std::string day = Utf8(c.day.Format("%d.%m.%Y"));
    EXPECT_EQ(On(c.day).Bits, c.bits) << day;
    EXPECT_EQ(TextOn(c.day), c.text) << day;
  }
}

TEST(KundenAnalyseView, ToggleClearsTheWholeGroupWhenAnyBitIsShownElseSetsIt) {
  struct Case {
    int mask, group, expected;
  };
  const Case cases[] = {
      {CKundenAnalyse::kDefaultViewMask, CKundenAnalyse::kViewBirthdays,
       CKundenAnalyse::kDefaultViewMask & ~0x80C},
      {CAnalyseTagArray::kChildBirthday, CKundenAnalyse::kViewBirthdays, 0},
      {0, CKundenAnalyse::kViewBirthdays, 0x80C},
      {CAnalyseTagArray::kFixed | CAnalyseTagArray::kWedding, CKundenAnalyse::kViewAppointments,
       CAnalyseTagArray::kWedding},
      {CAnalyseTagArray::kWedding, CKundenAnalyse::kViewAppointments, 0x3C010},
      {CAnalyseTagArray::kNextContact, CKundenAnalyse::kViewContacts, 0},
      {0x3000, CKundenAnalyse::kViewVacations, 0},
  };
  for (const Case& c : cases) {
    const int toggled = CKundenAnalyse::ToggleViewGroup(c.mask, c.group);
    EXPECT_EQ(toggled, c.expected) << std::hex << c.mask << " " << c.group;
    EXPECT_EQ(CKundenAnalyse::IsGroupShown(toggled, c.group), (c.expected & c.group) != 0);
  }
  // Toggling twice from a partly shown group shows all of it.
  EXPECT_EQ(CKundenAnalyse::ToggleViewGroup(
                CKundenAnalyse::ToggleViewGroup(CAnalyseTagArray::kChildBirthday, 0x80C), 0x80C),
            0x80C);
}

}  // namespace
