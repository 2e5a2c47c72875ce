#include "cards/TerminServiceRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CUmsatzArray.h"
#include "platform/TestPlatform.h"

namespace rules = termin_service_rules;

namespace {

using Controls = rules::TerminCardControls;

// The names of the controls the state enables, for readable failures.
std::set<std::string> EnabledIn(const Controls& controls) {
  const std::pair<const char*, bool Controls::*> fields[] = {
      {"appointments", &Controls::appointments},
      {"today", &Controls::today},
      {"calendar", &Controls::calendar},
      {"status", &Controls::status},
      {"time", &Controls::time},
      {"restore", &Controls::restore},
      {"deleteAppointment", &Controls::deleteAppointment},
      {"save", &Controls::save},
      {"addVacation", &Controls::addVacation},
      {"editVacation", &Controls::editVacation},
      {"deleteVacation", &Controls::deleteVacation},
      {"addGroup", &Controls::addGroup},
      {"removeGroup", &Controls::removeGroup},
  };
  std::set<std::string> enabled;
  for (const auto& [name, field] : fields) {
    if (controls.*field) enabled.insert(name);
  }
  return enabled;
}

// Anna Berger (10000).
const test_records::KundeFields kAnna{
    .nr = 10000, .status = 1, .vorname = "Anna", .nachname = "Berger"};

CTermin Appointment(const CKunde& kunde, const CDatum& when, int status) {
  CTermin termin = CTermin::CTermin_ForKunde(kunde, when);
  termin.SetDatum(when);
  termin.SetStatus(status);
  termin.SetThema("Augenpflege");
  return termin;
}

}  // namespace

TEST(TerminServiceRules, WhichControlsAreEnabled) {
  using namespace rules;
  TerminCardState shown;  // a stored appointment, not modified, nothing sold
  shown.hasAppointments = true;
  TerminCardState modified = shown;
  modified.modified = true;
  TerminCardState soldOnToday = shown;
  soldOnToday.soldAny = true;
  soldOnToday.onToday = true;
  soldOnToday.vacationMarked = true;
  TerminCardState newWhileFull;
  newWhileFull.isNew = true;
  newWhileFull.modified = true;
  newWhileFull.appointmentsFull = true;
  newWhileFull.vacationsFull = true;
  newWhileFull.planned = true;
  TerminCardState invalid = modified;
  invalid.valid = false;
  struct Case {
    const char* what;
    TerminCardState state;
    TerminCardControls enabled;
  };
  const Case cases[] = {
      {"shown", shown,
       {.appointments = true, .today = true, .calendar = true, .status = true, .time = true,
        .deleteAppointment = true, .addVacation = true}},
      {"modified", modified,
       {.status = true, .time = true, .restore = true, .deleteAppointment = true, .save = true,
        .addVacation = true}},
      {"sold, on today, vacation marked", soldOnToday,
       {.appointments = true, .calendar = true, .time = true, .addVacation = true,
        .editVacation = true, .deleteVacation = true}},
      {"new planned while full", newWhileFull, {.status = true, .restore = true}},
      {"modified but invalid", invalid,
       {.status = true, .time = true, .restore = true, .deleteAppointment = true,
        .addVacation = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(EnabledIn(ControlsFor(c.state)), EnabledIn(c.enabled)) << c.what;
}

// A done appointment offers its day as "Kunde seit" when it is the
// customer's first done one or earlier than her earliest; the question says
// which, and what the field held.
TEST(TerminServiceRules, ADoneAppointmentOffersItsDayAsKundeSeit) {
  const CDatum day(2026, 3, 10, 15, 30, 0);
  struct Case {
    const char* what;
    CDatum seit;
    int status;
    CDatum earliestDone;
    bool offered;
  };
  const Case cases[] = {
      {"first done", CDatum(), CTermin::kDone, CDatum(), true},
      {"earlier than the earliest", CDatum(2026, 4, 1), CTermin::kDone, CDatum(2026, 4, 1, 9, 0, 0), true},
      {"later than the earliest", CDatum(), CTermin::kDone, CDatum(2026, 3, 1), false},
      {"the same moment as the earliest", CDatum(), CTermin::kDone, day, false},
      {"Kunde seit already that day", CDatum(2026, 3, 10), CTermin::kDone, CDatum(), false},
      {"only planned", CDatum(), CTermin::kPlanned, CDatum(), false},
      {"fixed", CDatum(), CTermin::kFixed, CDatum(), false},
  };
  for (const Case& c : cases) {
    const CKunde kunde = test_records::Kunde(kAnna, {.kundeSeit = c.seit});
    EXPECT_EQ(rules::OffersKundeSeit(kunde, Appointment(kunde, day, c.status), c.earliestDone), c.offered)
        << c.what;
  }
  const CKunde empty = test_records::Kunde(kAnna);
  EXPECT_EQ(rules::KundeSeitQuestion(empty, Appointment(empty, day, CTermin::kDone), CDatum()).ToUtf8(),
            "Dies ist der erste durchgeführte Termin mit Kunde \"" +
                empty.GetDisplayName(true, false).ToUtf8() +
                "\"!\n\nSoll das Datum 10.03.2026 in das Datenfeld \"Kunde seit\" der "
                "Kundendatenbank eingetragen werden?\nDieses Datenfeld war bisher leer.");
  const CKunde since = test_records::Kunde(kAnna, {.kundeSeit = CDatum(2026, 4, 1)});
  const std::string oldest =
      rules::KundeSeitQuestion(since, Appointment(since, day, CTermin::kDone), CDatum(2026, 4, 1)).ToUtf8();
  EXPECT_NE(oldest.find("Dies ist der älteste durchgeführte Termin"), std::string::npos);
  EXPECT_NE(oldest.find("Dieses Datenfeld trug bisher das Datum 01.04.2026."), std::string::npos);
}

// The save inserts a new appointment or replaces the shown one, and with
// "Kunde seit" taken changes the customer in the same save.
TEST(TerminServiceRules, TheSaveChangesTheAppointmentAndWhereAskedTheCustomer) {
  TestPlatform platform;
  TempFolder folder("termin");
  CDatabaseSet db;
  db.SetProgramDir(folder.Str());
  const CKunde kunde = test_records::Kunde(kAnna);
  db.Kunden.Insert(kunde);
  const CDatum day(2026, 3, 10, 15, 30, 0);
  const CTermin done = Appointment(kunde, day, CTermin::kDone);

  ASSERT_TRUE(rules::SaveTermin(db, kunde, nullptr, done, true));
  ASSERT_EQ(db.Termine.GetCount(), 1);
  EXPECT_EQ(db.Kunden.GetByNumber(10000).GetKundeSeit(), CDatum(2026, 3, 10));
  EXPECT_TRUE(folder.Has("pelkkun.dat"));
  EXPECT_TRUE(folder.Has("pelkter.dat"));

  const CKunde stored = db.Kunden.GetByNumber(10000);
  CTermin moved = db.Termine.At(0);
  moved.SetDatum(CDatum(2026, 3, 12, 10, 0, 0));
  std::filesystem::remove(folder.PathOf("pelkkun.dat"));
  ASSERT_TRUE(rules::SaveTermin(db, stored, &db.Termine.At(0), moved, false));
  ASSERT_EQ(db.Termine.GetCount(), 1);
  EXPECT_EQ(db.Termine.At(0).GetDatum(), CDatum(2026, 3, 12, 10, 0, 0));
  EXPECT_EQ(db.Kunden.GetByNumber(10000).GetKundeSeit(), CDatum(2026, 3, 10));
  EXPECT_FALSE(folder.Has("pelkkun.dat"));  // the customer was not written again
}

// A date passes while no other appointment of the customer lies on its day
// and, for a stored appointment, no purchase booked at it was made earlier.
TEST(TerminServiceRules, TheDateCheckKeepsOneAppointmentADayAndItsPurchasesBefore) {
  TestPlatform platform;
  CDatabaseSet db;
  const CKunde kunde = test_records::Kunde(kAnna);
  db.Kunden.Insert(kunde);
  const CDatum tenth(2026, 3, 10, 10, 0, 0);
  db.Termine.Insert(Appointment(kunde, tenth, CTermin::kDone));
  db.Termine.Insert(Appointment(kunde, CDatum(2026, 3, 12, 9, 0, 0), CTermin::kPlanned));
  CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(kunde, &tenth);
  sale.SetBestellNr(CStr("A"));
  sale.SetKaufDatum(CDatum(2026, 3, 11));
  db.Umsaetze.Insert(sale);
  const CTermin stored = db.Termine.At(db.Termine.FindByKundeDate(10000, tenth));
  struct Case {
    const char* what;
    bool isStored;
    CDatum when;
    bool passes;
  };
  const Case cases[] = {
      {"a new one on a free day", false, CDatum(2026, 3, 15, 9, 0, 0), true},
      {"a new one on a taken day", false, CDatum(2026, 3, 12, 15, 0, 0), false},
      {"the stored one as it is", true, tenth, true},
      {"the stored one onto a taken day", true, CDatum(2026, 3, 12, 10, 0, 0), false},
      {"the stored one after its purchase", true, CDatum(2026, 3, 13, 10, 0, 0), false},
      {"the stored one before its purchase", true, CDatum(2026, 3, 9, 10, 0, 0), true},
  };
  for (const Case& c : cases) {
    CTermin working = c.isStored ? stored : Appointment(kunde, c.when, CTermin::kPlanned);
    working.SetDatum(c.when);
    EXPECT_EQ(rules::DateCheckPassed(db, kunde, c.isStored ? &stored : nullptr, working), c.passes)
        << c.what;
  }
  CTermin working = stored;
  EXPECT_TRUE(rules::CanAddGroup(working, 7));
  working.AddGruppe(7, CStr("Pflege"));
  EXPECT_FALSE(rules::CanAddGroup(working, 7));
}

// The card offers the customer's appointments latest first and shows the one
// on the chosen day; the title counts it from the earliest.
TEST(TerminServiceRules, TheCardShowsTheAppointmentOfTheDayCountedFromTheEarliest) {
  TestPlatform platform;
  CDatabaseSet db;
  const CKunde kunde = test_records::Kunde(kAnna);
  db.Kunden.Insert(kunde);
  CKunde other = test_records::Kunde(10001);
  db.Kunden.Insert(other);
  db.Termine.Insert(Appointment(kunde, CDatum(2026, 3, 10, 10, 0, 0), CTermin::kDone));
  db.Termine.Insert(Appointment(kunde, CDatum(2026, 5, 2, 9, 0, 0), CTermin::kPlanned));
  db.Termine.Insert(Appointment(kunde, CDatum(2026, 4, 1, 8, 0, 0), CTermin::kFixed));
  db.Termine.Insert(Appointment(other, CDatum(2026, 4, 20, 8, 0, 0), CTermin::kFixed));
  const std::vector<CTermin> termine = rules::AppointmentsOf(db, 10000);
  ASSERT_EQ(termine.size(), 3u);
  EXPECT_EQ(termine[0].GetDatum(), CDatum(2026, 5, 2, 9, 0, 0));
  EXPECT_EQ(termine[1].GetDatum(), CDatum(2026, 4, 1, 8, 0, 0));
  EXPECT_EQ(termine[2].GetDatum(), CDatum(2026, 3, 10, 10, 0, 0));
  struct Case {
    CDatum day;
    int shown;
    const char* header;
  };
  const Case cases[] = {
      {CDatum(2026, 4, 1), 1, "Informationen über den 2. von insgesamt 3 Terminen:"},
      {CDatum(2026, 5, 2), 0, "Informationen über den 3. von insgesamt 3 Terminen:"},
      {CDatum(2026, 3, 10), 2, "Informationen über den 1. von insgesamt 3 Terminen:"},
      {CDatum(2026, 4, 20), -1, "Informationen über einen neuen Termin:"},
  };
  for (const Case& c : cases) {
    const int shown = rules::AppointmentOnDay(termine, c.day);
    EXPECT_EQ(shown, c.shown) << c.header;
    EXPECT_EQ(rules::HeaderText(shown, 3).ToUtf8(), c.header);
  }
  EXPECT_EQ(rules::HeaderText(0, 1).ToUtf8(), "Informationen über den einzigen Termin:");
  EXPECT_EQ(rules::AppointmentOnDay({}, CDatum(2026, 4, 1)), -1);
}

// Only an appointment that is not planned keeps the time of its control.
TEST(TerminServiceRules, APlannedAppointmentTakesItsDayOnly) {
  const CDatum day(2026, 3, 10);
  EXPECT_EQ(rules::TakenDate(day, 15, 30, CTermin::kPlanned), CDatum(2026, 3, 10));
  EXPECT_EQ(rules::TakenDate(day, 15, 30, CTermin::kFixed), CDatum(2026, 3, 10, 15, 30, 0));
  EXPECT_EQ(rules::TakenDate(day, 9, 5, CTermin::kDone), CDatum(2026, 3, 10, 9, 5, 0));
}

// A right click or no marked row opens a new sale of the customer, booked at
// the appointment when it is done; a marked row opens the product's sale at
// the appointment, or nothing when there is none.
TEST(TerminServiceRules, ASoldProductOpensItsSaleAtTheAppointmentOrANewOne) {
  TestPlatform platform;
  CDatabaseSet db;
  const CKunde kunde = test_records::Kunde(kAnna);
  db.Kunden.Insert(kunde);
  const CDatum when(2026, 3, 10, 10, 0, 0);
  const CTermin done = Appointment(kunde, when, CTermin::kDone);
  const CTermin fixed = Appointment(kunde, when, CTermin::kFixed);
  CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(kunde, &when);
  sale.SetBestellNr(CStr("A-1"));
  sale.SetKaufDatum(CDatum(2026, 3, 10));
  db.Umsaetze.Insert(sale);
  CProdukt sold;
  sold.SetBestellNr(CStr("A-1"));
  CProdukt unsold;
  unsold.SetBestellNr(CStr("B-2"));
  const std::vector<CProdukt> produkte = {sold, unsold};
  struct Case {
    const char* what;
    const CTermin& working;
    int row;
    bool right;
    bool found;
    bool isNew;
    CDatum saleAppointment;
  };
  const Case cases[] = {
      {"no row, done", done, -1, false, true, true, when},
      {"right click, fixed", fixed, 0, true, true, true, CDatum()},
      {"the sold product", done, 0, false, true, false, when},
      {"a product without a sale then", done, 1, false, false, false, CDatum()},
  };
  for (const Case& c : cases) {
    const rules::SaleToOpen open = rules::SaleOfProductRow(db, kunde, c.working, produkte, c.row, c.right);
    EXPECT_EQ(open.found, c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(open.isNew, c.isNew) << c.what;
    EXPECT_EQ(open.sale.GetKundenNr(), 10000) << c.what;
    EXPECT_EQ(open.sale.GetTerminDatum(), c.saleAppointment) << c.what;
    EXPECT_EQ(open.sale.GetBestellNr().ToUtf8(), c.isNew ? "" : "A-1") << c.what;
  }
}

TEST(TerminServiceRules, TheTitleNamesTheCustomer) {
  const CKunde kunde = test_records::Kunde(kAnna);
  EXPECT_EQ(rules::CardCaption(kunde).ToUtf8(),
            "Terminservicekarte für Kunde " + kunde.GetDisplayName(true, true).ToUtf8());
}

// Adding a group needs a marked presented group the appointment does not
// hold yet; removing one a marked group of the appointment.
TEST(TerminServiceRules, TheGroupButtonsFollowTheMarkedRows) {
  TestPlatform platform;
  const CKunde kunde = test_records::Kunde(kAnna);
  CTermin working = Appointment(kunde, CDatum(2026, 3, 10, 10, 0, 0), CTermin::kFixed);
  working.AddGruppe(7, CStr("Pflege"));
  struct Case {
    const char* what;
    std::optional<short> marked;
    bool addable;
  };
  const Case cases[] = {
      {"no presented group marked", std::nullopt, false},
      {"a group the appointment holds", 7, false},
      {"another group", 8, true},
  };
  for (const Case& c : cases) {
    TerminCardState state;
    state.groupAddable = rules::IsGroupAddable(working, c.marked);
    EXPECT_EQ(rules::ControlsFor(state).addGroup, c.addable) << c.what;
    EXPECT_FALSE(rules::ControlsFor(state).removeGroup) << c.what;
    state.groupMarked = true;
    EXPECT_TRUE(rules::ControlsFor(state).removeGroup) << c.what;
  }
}

// The lists of the shown appointment take the stored products and groups in
// the appointment's order; a number no longer stored gives an empty record.
TEST(TerminServiceRules, TheAppointmentsListsShowItsStoredProductsAndGroups) {
  TestPlatform platform;
  CDatabaseSet db;
  for (const char* number : {"A-1", "B-2"}) {
    CProdukt produkt;
    produkt.SetBestellNr(CStr(number));
    produkt.SetBezeichnung(CStr(number) + " Creme");
    db.Produkte.Insert(produkt);
  }
  CGruppe pflege;
  pflege.SetGruppenNr(7);
  pflege.SetName(CStr("Pflege"));
  db.Gruppen.Insert(pflege);
  CTermin working =
      Appointment(test_records::Kunde(kAnna), CDatum(2026, 3, 10, 10, 0, 0), CTermin::kDone);
  CStringArrayEx sold;
  for (const char* number : {"B-2", "X-9", "A-1"}) sold.Add(CStr(number));
  working.SetBestellNummern(sold);
  working.AddGruppe(9, CStr("Alt"));
  working.AddGruppe(7, CStr("Pflege"));
  const std::vector<CProdukt> produkte = rules::SoldProducts(db, working);
  ASSERT_EQ(produkte.size(), 3u);
  EXPECT_EQ(produkte[0].GetBezeichnung().ToUtf8(), "B-2 Creme");
  EXPECT_TRUE(produkte[1].GetBestellNr().IsEmpty());
  EXPECT_EQ(produkte[2].GetBezeichnung().ToUtf8(), "A-1 Creme");
  const std::vector<CGruppe> gruppen = rules::PresentedGroups(db, working);
  ASSERT_EQ(gruppen.size(), 2u);
  EXPECT_EQ(gruppen[0].GetName().ToUtf8(), "Pflege");  // the appointment keeps them by number
  EXPECT_EQ(gruppen[1].GetGruppenNr(), 0);
}

// The appointments give the state whether the working one was edited, sold
// at and planned.
TEST(TerminServiceRules, TheAppointmentsGiveTheirPartOfTheState) {
  TestPlatform platform;
  const CKunde kunde = test_records::Kunde(kAnna);
  const CTermin shown = Appointment(kunde, CDatum(2026, 3, 10, 10, 0, 0), CTermin::kPlanned);
  CTermin edited = shown;
  edited.SetThema(CStr("Makeup"));
  CTermin sold = shown;
  sold.SetStatus(CTermin::kDone);
  CStringArrayEx numbers;
  numbers.Add(CStr("A-1"));
  sold.SetBestellNummern(numbers);
  struct Case {
    const char* what;
    const CTermin& working;
    bool modified;
    bool soldAny;
    bool planned;
  };
  const Case cases[] = {
      {"as shown", shown, false, false, true},
      {"edited", edited, true, false, true},
      {"done and sold at", sold, true, true, false},
  };
  for (const Case& c : cases) {
    TerminCardState state;
    rules::TakeAppointments(state, c.working, shown);
    EXPECT_EQ(state.modified, c.modified) << c.what;
    EXPECT_EQ(state.soldAny, c.soldAny) << c.what;
    EXPECT_EQ(state.planned, c.planned) << c.what;
  }
}
