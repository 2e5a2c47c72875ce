#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TerminKarteFixture.h"
#include "cards/CUmsatzKarteDialog.h"
#include "cards/RegisterCards.h"
#include "cards/CTerminServiceDialog.h"
#include "database/slots/DatabaseFlags.h"
#include "ui/CMonthCalendar.h"
#include "ui/CRefusalSign.h"
#include "ui/QtDates.h"

namespace {

// The items of the status list, in the order of the status flags.
enum StatusItem { kDoneItem = 0, kFixedItem = 1, kPlannedItem = 2 };

// Customer 10000 "Anna Berger" (customer since 10 March 2026 where a test
// says so), product group 1 with product "A", all written to the files; the
// clock stands on 15 January 2026.
class TerminServiceEdgeTest : public TerminKarteFixture {
 protected:
  void SetUp() override {
    TerminKarteFixture::SetUp();
    CDatabaseSet& db = Doc().Databases;
    CGruppe gruppe;
    gruppe.SetGruppenNr(1);
    gruppe.SetName("Pflege");
    gruppe.SetStatus(1);
    db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
    CProdukt produkt;
    produkt.SetBestellNr("A");
    produkt.SetBezeichnung("Tagescreme");
    produkt.SetStatus(1);
    produkt.SetGruppenNr(1);
    produkt.SetGruppenName("Pflege");
    db.InsertRecord(db.Produkte, produkt, false, kDbProdukte);
    Add(test_records::Kunde(
        {.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));
  }

  void SetKundeSeit(const CDatum& day) {
    CKunde kunde = Stored(10000);
    kunde.SetKundeSeit(day);
    CDatabaseSet& db = Doc().Databases;
    db.ReplaceKunde(Stored(10000), kunde, false);
  }
  void AddTermin(const CDatum& date, int status, const char* thema = "Augenpflege") {
    CTermin termin = CTermin::CTermin_ForKunde(Stored(10000), date);
    termin.SetDatum(date);
    termin.SetStatus(status);
    termin.SetThema(thema);
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Termine, termin, false, kDbTermine);
  }
  // A sale of one unit of "A" bought on the day, booked at the appointment.
  void AddSale(const CDatum& bought, const CDatum& termin) {
    CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(Stored(10000), &termin);
    sale.SetBestellNr("A");
    sale.SetArtikelBezeichnung("Tagescreme");
    sale.SetGruppenNr(1);
    sale.SetKaufDatum(bought);
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Umsaetze, sale, false, kDbUmsaetze);
  }
  // Stores an appointment "Vitalcheck" at 9:00 on 10 March 2026, opens it,
  // clicks on the hours of "Uhrzeit", types the keys and saves; the text of
  // the refusal sign shown when the keys were typed (empty when none).
  std::string TypeTimeAndSave(const char* keys) {
    AddTermin(CDatum(2026, 3, 10, 9, 0, 0), CTermin::kFixed, "Vitalcheck");
    Commit();
    const CDatum day(2026, 3, 10);
    T card(&Doc(), 10000, &day);
    Prompts().Script(PromptAnswer::Yes);  // save the stored appointment
    std::string sign;
    RunWith(card, [&](T* c) {
      auto* time = Get<QTimeEdit>(c, "timeEdit");
      QLineEdit* line = time->findChild<QLineEdit*>();
      line->setCursorPosition(1);
      const QPoint hours = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, hours);
      QTest::keyClicks(time, QString::fromLatin1(keys));
      EXPECT_EQ(Get<QComboBox>(c, "topicCombo")->currentText(), "Vitalcheck");
      if (const CRefusalSign* shown = CRefusalSign::Shown(time)) {
        sign = shown->text().toStdString();
        EXPECT_TRUE(c->rect().contains(shown->geometry())) << sign;
      }
      Click(c, "saveButton");
    });
    return sign;
  }
  void AddUrlaub(int kundenNr, const CDatum& from, const CDatum& to) {
    CUrlaub urlaub = CUrlaub::CUrlaub_ForKunde(test_records::Kunde(
        {.nr = kundenNr, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));
    urlaub.SetAbreise(from);
    urlaub.SetRueckkunft(to);
    urlaub.SetReiseziel("Rom");
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);
  }
  // Writes every database, so that the files hold what memory holds, with
  // the derived data computed.
  void Commit() {
    ASSERT_TRUE(Doc().Databases.SaveDatabases(kDbAll));
    Prompts().Reset();
  }

  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const char* name : kDatabaseFileNames) {
      std::ifstream in(ProgramPath(name), std::ios::binary);
      files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  std::vector<CTermin> Termine() {
    const CTerminArray& slot = Doc().Databases.Termine;
    std::vector<CTermin> termine;
    for (int i = 0; i < slot.GetCount(); ++i) termine.push_back(slot.At(i));
    return termine;
  }
  std::vector<CUmsatz> Umsaetze() {
    const CUmsatzArray& slot = Doc().Databases.Umsaetze;
    std::vector<CUmsatz> sales;
    for (int i = 0; i < slot.GetCount(); ++i) sales.push_back(slot.At(i));
    return sales;
  }

  static void SetTime(const QWidget* card, const QTime& time) {
    Get<QTimeEdit>(card, "timeEdit")->setTime(time);
  }
  static void ChooseStatus(const QWidget* card, StatusItem item) {
    auto* combo = Get<QComboBox>(card, "statusCombo");
    Choose(card, "statusCombo", combo->itemText(item));
  }
  static CMonthCalendar* Calendar(const QWidget* card) {
    return Get<CMonthCalendar>(card, "appointmentCalendar");
  }
  static std::vector<int> BoldDaysOfMarch(const QWidget* card) {
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d) {
      if (Calendar(card)->IsDayBold(QDate(2026, 3, d))) days.push_back(d);
    }
    return days;
  }
};

// A done appointment on 10 March 2026, 10:00, at which "A" was bought on
// the 10th and on the 12th.
class MovedAppointmentTest : public TerminServiceEdgeTest {
 protected:
  void SetUp() override {
    TerminServiceEdgeTest::SetUp();
    SetKundeSeit(CDatum(2026, 3, 10));
    AddTermin(kStored, CTermin::kDone);
    AddSale(CDatum(2026, 3, 10), kStored);
    AddSale(CDatum(2026, 3, 12), kStored);
    Commit();
  }
  const CDatum kStored{2026, 3, 10, 10, 0, 0};
};

}  // namespace

// The appointment may not move past its first purchase, though one purchase
// lies later still: on the 11th the sale of the 10th would precede its
// appointment.
TEST_F(MovedAppointmentTest, AfterItsFirstPurchaseTheAppointmentCannotBeSaved) {
  const auto files = Files();
  T card(&Doc(), 10000, &kStored);
  RunWith(card, [](T* c) {
    EXPECT_FALSE(Conflict(c));
    for (int day : {11, 12, 13}) {
      SetDate(c, QDate(2026, 3, day));
      EXPECT_TRUE(Conflict(c)) << day;
      EXPECT_TRUE(IsEnabled(c, "restoreButton")) << day;
      EXPECT_FALSE(IsEnabled(c, "saveButton")) << day;
    }
    Click(c, "saveButton");
    SetDate(c, QDate(2026, 3, 10));
    EXPECT_FALSE(Conflict(c));
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Files(), files);
  ASSERT_EQ(Doc().Databases.Termine.GetCount(), 1);
  EXPECT_EQ(Doc().Databases.Termine.At(0).GetDatum(), kStored);
}

TEST_F(MovedAppointmentTest, MovedBeforeItsPurchasesItTakesItsSalesAlong) {
  T card(&Doc(), 10000, &kStored);
  Prompts().Script(PromptAnswer::Yes);  // save the appointment
  Prompts().Script(PromptAnswer::No);   // "Kunde seit" stays
  RunWith(card, [](T* c) {
    SetDate(c, QDate(2026, 3, 9));
    EXPECT_FALSE(Conflict(c));
    ASSERT_TRUE(IsEnabled(c, "saveButton"));
    Click(c, "saveButton");
    EXPECT_EQ(Header(c).toStdString(), "Informationen über den einzigen Termin:");
    EXPECT_EQ(Calendar(c)->selectedDate(), QDate(2026, 3, 9));
    EXPECT_FALSE(IsEnabled(c, "restoreButton")) << "the saved appointment is shown";
  });
  const CDatabaseSet& db = Doc().Databases;
  EXPECT_EQ(db.GetLastWrittenFlags(), kDbUmsaetze | kDbTermine);
  ASSERT_EQ(db.Termine.GetCount(), 1);
  EXPECT_EQ(db.Termine.At(0).GetDatum(), CDatum(2026, 3, 9, 10, 0, 0));
  ASSERT_EQ(db.Umsaetze.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(db.Umsaetze.At(i).GetTerminDatum(), CDatum(2026, 3, 9, 10, 0, 0)) << i;
  }
  EXPECT_EQ(Stored(10000).GetKundeSeit(), CDatum(2026, 3, 10));
  ASSERT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(BoxTexts()[0],
            "Termindaten speichern ... | Möchten Sie diesen Termindatensatz jetzt speichern?");
}

// Whether saving a done appointment offers its day as "Kunde seit", and the
// question's words.
TEST_F(TerminServiceEdgeTest, KundeSeitIsOfferedForTheFirstAndTheOldestDoneAppointmentOnly) {
  const char* caption = "Der erste durchgeführte Termin mit diesem Kunden ...";
  struct Case {
    const char* what;
    std::optional<CDatum> seit;
    std::optional<CDatum> storedDone;
    int day;  // of the new done appointment, March 2026
    const char* question;  // none: nothing is asked
  };
  const Case cases[] = {
      {"the first, empty field", std::nullopt, std::nullopt, 10,
       "Dies ist der erste durchgeführte Termin mit Kunde \"10000 / Frau Anna Berger\"!\n\n"
       "Soll das Datum 10.03.2026 in das Datenfeld \"Kunde seit\" der Kundendatenbank "
       "eingetragen werden?\nDieses Datenfeld war bisher leer."},
      {"before the stored one", CDatum(2026, 3, 10), CDatum(2026, 3, 10, 9, 0, 0), 5,
       "Dies ist der älteste durchgeführte Termin mit Kunde \"10000 / Frau Anna Berger\"!\n\n"
       "Soll das Datum 05.03.2026 in das Datenfeld \"Kunde seit\" der Kundendatenbank "
       "eingetragen werden?\nDieses Datenfeld trug bisher das Datum 10.03.2026."},
      {"the first, a field set to another day", CDatum(2026, 2, 1), std::nullopt, 10,
       "Dies ist der erste durchgeführte Termin mit Kunde \"10000 / Frau Anna Berger\"!\n\n"
       "Soll das Datum 10.03.2026 in das Datenfeld \"Kunde seit\" der Kundendatenbank "
       "eingetragen werden?\nDieses Datenfeld trug bisher das Datum 01.02.2026."},
      {"on the day of the field", CDatum(2026, 3, 10), std::nullopt, 10, nullptr},
      {"after the stored one", std::nullopt, CDatum(2026, 3, 10, 9, 0, 0), 20, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();  // each case on a fresh document
    SetUp();
    if (c.seit) SetKundeSeit(*c.seit);
    if (c.storedDone) AddTermin(*c.storedDone, CTermin::kDone);
    Commit();
    const CDatum before = Stored(10000).GetKundeSeit();
    const CDatum day(2026, 3, c.day);
    T card(&Doc(), 10000, &day);
    Prompts().Script(PromptAnswer::Yes);
    RunWith(card, [](T* d) {
      ChooseStatus(d, kDoneItem);
      SetTopic(d, "Vitalcheck");
      SetTime(d, QTime(18, 30));
      Click(d, "saveButton");
    });
    if (c.question == nullptr) {
      EXPECT_TRUE(BoxTexts().empty());
      EXPECT_EQ(Stored(10000).GetKundeSeit(), before);
    } else {
      ASSERT_EQ(BoxTexts().size(), 1u);
      EXPECT_EQ(BoxTexts()[0], std::string(caption) + " | " + c.question);
      EXPECT_EQ(Stored(10000).GetKundeSeit(), day) << "the day, without the time";
    }
    EXPECT_GE(Doc().Databases.Termine.FindByKundeDate(10000, day), 0);
  }
}

// A planned appointment is kept at midnight whatever the time picker says;
// made fixed, it gets its time.
TEST_F(TerminServiceEdgeTest, APlannedAppointmentHasNoTimeAFixedOneHasIt) {
  Commit();
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  Prompts().Script(PromptAnswer::Yes);  // save the stored appointment
  std::vector<CDatum> saved;
  RunWith(card, [this, &saved](T* c) {
    EXPECT_FALSE(IsEnabled(c, "timeEdit"));
    SetTime(c, QTime(14, 30));
    SetTopic(c, "Vitalcheck");
    Click(c, "saveButton");
    saved.push_back(Doc().Databases.Termine.At(0).GetDatum());
    ChooseStatus(c, kFixedItem);
    EXPECT_TRUE(IsEnabled(c, "timeEdit"));
    SetTime(c, QTime(14, 30));
    Click(c, "saveButton");
    saved.push_back(Doc().Databases.Termine.At(0).GetDatum());
    ChooseStatus(c, kPlannedItem);
    EXPECT_FALSE(IsEnabled(c, "timeEdit"));
  });
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0], CDatum(2026, 3, 10, 0, 0, 0));
  EXPECT_EQ(saved[1], CDatum(2026, 3, 10, 14, 30, 0));
  EXPECT_EQ(Doc().Databases.Termine.GetCount(), 1);
}

// A vacation from the 3rd to the 5th of March is drawn bold only with the
// option, and only the customer's own; an appointment on the 4th stays.
TEST_F(TerminServiceEdgeTest, VacationsAreBoldWithTheOptionOnly) {
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Claus"}));
  AddUrlaub(10000, CDatum(2026, 3, 3), CDatum(2026, 3, 5, 23, 59, 59));
  AddUrlaub(10001, CDatum(2026, 3, 20), CDatum(2026, 3, 21, 23, 59, 59));
  AddTermin(CDatum(2026, 3, 4, 11, 0, 0), CTermin::kFixed);
  Commit();
  struct Case {
    std::optional<int> stored;  // "ViewUrl" in the profile
    bool on;                    // the option at opening
    std::vector<int> bold;      // at opening
    std::vector<int> toggled;   // after a click on the check box
  };
  // In this order: the profile holds no "ViewUrl" before the first.
  const Case cases[] = {
      {std::nullopt, false, {4}, {3, 4, 5}},
      {1, true, {3, 4, 5}, {4}},
      {2, false, {4}, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-1));
    if (c.stored) profile.WriteInt("TerDlg", "ViewUrl", *c.stored);
    const CDatum day(2026, 3, 10);
    T card(&Doc(), 10000, &day);
    RunWith(card, [&c](T* d) {
      EXPECT_EQ(Get<QCheckBox>(d, "showVacationsCheck")->isChecked(), c.on);
      EXPECT_EQ(BoldDaysOfMarch(d), c.bold);
      Get<QCheckBox>(d, "showVacationsCheck")->click();
      EXPECT_EQ(BoldDaysOfMarch(d), c.toggled);
      EXPECT_FALSE(IsEnabled(d, "restoreButton")) << "the option is no edit of the appointment";
      Click(d, "cancelButton");
    });
    EXPECT_EQ(profile.GetInt("TerDlg", "ViewUrl", -1), c.on ? 0 : 1);
    EXPECT_TRUE(BoxTexts().empty());
  }
}

// Only an appointment without sales can be deleted; its status can change.
TEST_F(TerminServiceEdgeTest, OnlyAnAppointmentWithoutSalesCanBeDeleted) {
  AddTermin(CDatum(2026, 3, 10, 10, 0, 0), CTermin::kDone);
  AddSale(CDatum(2026, 3, 10), CDatum(2026, 3, 10, 10, 0, 0));
  AddTermin(CDatum(2026, 3, 11, 10, 0, 0), CTermin::kDone);
  Commit();
  struct Case {
    int day;
    bool deletable;
  };
  for (const Case& c : {Case{10, false}, Case{11, true}, Case{12, false}}) {
    SCOPED_TRACE(c.day);
    const CDatum day(2026, 3, c.day);
    T card(&Doc(), 10000, &day);
    RunWith(card, [&c](T* d) {
      EXPECT_EQ(IsEnabled(d, "deleteButton"), c.deletable);
      EXPECT_EQ(IsEnabled(d, "statusCombo"), c.day != 10) << "status of a sold appointment";
    });
  }
}

TEST_F(TerminServiceEdgeTest, DeletingAsksAndRemovesTheAppointmentFromTheFile) {
  AddTermin(CDatum(2026, 3, 11, 10, 0, 0), CTermin::kDone);
  Commit();
  const auto files = Files();
  const CDatum day(2026, 3, 11);
  for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    Prompts().Reset();
    Prompts().Script(answer);
    T card(&Doc(), 10000, &day);
    RunWith(card, [answer](T* d) {
      Click(d, "deleteButton");
      const bool deleted = answer == PromptAnswer::Yes;
      EXPECT_EQ(Header(d).toStdString(), deleted ? "Informationen über einen neuen Termin:"
                                                 : "Informationen über den einzigen Termin:");
      EXPECT_EQ(IsEnabled(d, "deleteButton"), !deleted);
      EXPECT_EQ(Calendar(d)->IsDayBold(QDate(2026, 3, 11)), !deleted);
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0],
              "Termindaten löschen ... | Möchten Sie diese Termindaten jetzt löschen?");
    EXPECT_EQ(Doc().Databases.Termine.GetCount(), answer == PromptAnswer::Yes ? 0 : 1);
    EXPECT_EQ(Files() == files, answer == PromptAnswer::No);
  }
  CDatabaseSet reread;
  reread.SetProgramDir(programDir_.Str());
  ASSERT_EQ(reread.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_EQ(reread.Termine.GetCount(), 0);
}

// A save the database check refuses changes neither a file nor a record in
// memory; the card keeps the edits to try again.
TEST_F(MovedAppointmentTest, ARefusedSaveLeavesTheDatabasesAsTheyWere) {
  struct Case {
    const char* what;
    int day;     // the card opens on it, March 2026
    int saveOn;  // the appointment's day when saved
    std::vector<PromptAnswer> answers;
  };
  const Case cases[] = {
      // a new done appointment before the stored one, "Kunde seit" taken
      {"new, with Kunde seit", 2, 2, {PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok}},
      // the stored one moved with its sales to the 9th, "Kunde seit" taken
      {"moved with its sales", 10, 9,
       {PromptAnswer::Yes, PromptAnswer::Yes, PromptAnswer::Ok, PromptAnswer::Ok}},
  };
  // A product of a group that does not exist: the check finds it whatever is saved.
  CProdukt orphan = Doc().Databases.Produkte.GetByNumber("A");
  orphan.SetBestellNr("B");
  orphan.SetGruppenNr(99);
  CDatabaseSet& db = Doc().Databases;
  db.InsertRecord(db.Produkte, orphan, false, kDbProdukte);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prompts().Reset();
    for (PromptAnswer answer : c.answers) Prompts().Script(answer);
    const auto files = Files();
    const std::vector<CTermin> termine = Termine();
    const std::vector<CUmsatz> sales = Umsaetze();
    const CKunde kunde = Stored(10000);
    const CDatum day(2026, 3, c.day);
    T card(&Doc(), 10000, &day);
    RunWith(card, [&c](T* d) {
      ChooseStatus(d, kDoneItem);
      SetTopic(d, "Vitalcheck");
      SetDate(d, QDate(2026, 3, c.saveOn));
      const QString header = Header(d);
      Click(d, "saveButton");
      EXPECT_EQ(Header(d), header);
      EXPECT_TRUE(IsEnabled(d, "restoreButton")) << "still modified";
      EXPECT_TRUE(IsEnabled(d, "saveButton"));
      EXPECT_EQ(Get<QDateTimeEdit>(d, "datePicker")->date(), QDate(2026, 3, c.saveOn))
          << "the edits stay";
    });
    EXPECT_EQ(Prompts().Pending(), 0);
    ASSERT_FALSE(BoxTexts().empty());
    EXPECT_NE(BoxTexts().back().find("nicht gespeichert"), std::string::npos)
        << BoxTexts().back();
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(Stored(10000).IsEqual(kunde));
    const std::vector<CTermin> termineAfter = Termine();
    ASSERT_EQ(termineAfter.size(), termine.size());
    for (std::size_t i = 0; i < termine.size(); ++i) EXPECT_TRUE(termineAfter[i].IsEqual(termine[i]));
    const std::vector<CUmsatz> salesAfter = Umsaetze();
    ASSERT_EQ(salesAfter.size(), sales.size());
    for (std::size_t i = 0; i < sales.size(); ++i) EXPECT_TRUE(salesAfter[i].IsEqual(sales[i]));
  }
}

// A double click on a product sold at the appointment opens the sale it
// names: customer 10000's, though the main list stands on another
// customer's sale of the same product.
TEST_F(MovedAppointmentTest, AProductDoubleClickOpensTheSaleItNames) {
  RegisterCards(Doc().Entries);
  CDatabaseSet& db = Doc().Databases;
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Claus"}));
  CUmsatz other = CUmsatzArray::NewUmsatzForKunde(Stored(10001), nullptr);
  other.SetBestellNr("A");
  other.SetArtikelBezeichnung("Tagescreme");
  other.SetGruppenNr(1);
  other.SetKaufDatum(CDatum(2026, 1, 5));
  db.InsertRecord(db.Umsaetze, other, false, kDbUmsaetze);
  Commit();
  Doc().ShowList(kUmsatz, CPelkDoc::kModeAll, false);
  int otherRow = -1;
  for (int row = 0; row < Doc().Lists[kUmsatz].RowCount; ++row) {
    if (Doc().CopyRow<CUmsatz>(row).GetKundenNr() == 10001) otherRow = row;
  }
  ASSERT_GE(otherRow, 0);
  Doc().SetListState(kUmsatz, {Doc().Lists[kUmsatz].RowCount, otherRow, otherRow});
  const CUmsatz named = db.Umsaetze.At(db.Umsaetze.FindByKundeProduktDate(10000, "A", kStored));

  T card(&Doc(), 10000, &kStored);
  bool opened = false;
  RunWith(card, [&](T* c) {
    auto* list = Get<CSortListCtrl>(c, "productsList");
    ASSERT_GE(list->GetItemCount(), 1);
    ASSERT_EQ(list->GetItemText(0, 0).ToUtf8(), "A");
    list->SelectRows({0}, 0);
    WhenOpen<CUmsatzKarteDialog>([&](CUmsatzKarteDialog* d) {
      opened = true;
      EXPECT_FALSE(d->IsNewCard());
      // The card shows the named sale, customer 10000 on its purchase day.
      EXPECT_TRUE(d->GetCurrentUmsatz().IsEqual(named));
      EXPECT_EQ(d->GetWorkingRecord().GetKundenNr(), 10000);
      EXPECT_EQ(ToQDate(d->GetWorkingRecord().GetKaufDatum()), ToQDate(named.GetKaufDatum()));
      // And its controls show them.
      EXPECT_EQ(RequiredChild<QComboBox>(d, "customerCombo")->currentText(), "10000");
      EXPECT_EQ(RequiredChild<QDateTimeEdit>(d, "purchaseDatePicker")->date(),
                ToQDate(named.GetKaufDatum()));
    });
    emit list->ListClicked(Qt::LeftButton, true);
  });
  EXPECT_TRUE(opened);
}

// The time typed after a click into "Uhrzeit" is the time saved; no digit
// runs on into the topic.
TEST_F(TerminServiceEdgeTest, ATimeTypedAfterAClickIsSaved) {
  EXPECT_EQ(TypeTimeAndSave("10:30"), "");
  ASSERT_EQ(Termine().size(), 1u);
  EXPECT_EQ(Termine()[0].GetDatum(), CDatum(2026, 3, 10, 10, 30, 0));
}

// A minute typed as 75 is no minute: the 5 is refused with the sign and the
// saved time is the 07 that was typed, never a 05 started over by itself.
TEST_F(TerminServiceEdgeTest, AMinuteBeyondTheHourIsRefusedNotStartedOver) {
  EXPECT_EQ(TypeTimeAndSave("23:75"), "keine gültige Uhrzeit");
  ASSERT_EQ(Termine().size(), 1u);
  EXPECT_EQ(Termine()[0].GetDatum(), CDatum(2026, 3, 10, 23, 7, 0));
}
