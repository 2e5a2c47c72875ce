#include "cards/CTerminServiceDialog.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <cstdlib>

#include <QApplication>
#include <QKeyEvent>

#include "TerminKarteFixture.h"
#include "ui/AppointmentStatusImages.h"
#include "ui/CAutoTextEdit.h"
#include "ui/CMonthCalendar.h"
#include "RecordBuilders.h"
#include "platform/Platform.h"
#include "platform/Profile.h"

namespace {

class TerminServiceTest : public TerminKarteFixture {
 protected:
  void SetUp() override {
    TerminKarteFixture::SetUp();
    Add(test_records::Kunde(
        {.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Berger"}));
  }
  void AddTermin(const CDatum& date, int status, const char* thema,
                 std::initializer_list<short> gruppen = {}) {
    CTermin termin = CTermin::CTermin_ForKunde(Stored(10000), date);
    termin.SetDatum(date);
    termin.SetStatus(status);
    termin.SetThema(thema);
    for (short nr : gruppen) termin.AddGruppe(nr, CStr::Format("Gesichtspflege Linie %d", nr));
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Termine, termin, false, kDbTermine);
  }
};

}  // namespace

TEST_F(TerminServiceTest, ACustomerWithoutAppointmentsSeesANewOneOnTheDayGiven) {
  const CDatum day(2026, 3, 10, 15, 0, 0);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    EXPECT_EQ(Header(c).toStdString(), "Informationen über einen neuen Termin:");
    EXPECT_FALSE(IsEnabled(c, "appointmentsCombo"));
    EXPECT_EQ(Get<QCalendarWidget>(c, "appointmentCalendar")->selectedDate(), QDate(2026, 3, 10));
    EXPECT_FALSE(IsEnabled(c, "saveButton"));
  });
}

// Today is the program's today, not the machine's: "Gehe zu Heute" moves the
// calendar to 20 June 2024 and is then disabled.
TEST_F(TerminServiceTest, GoToTodayFollowsTheProgramsClock) {
  platform.clock.Set({2024, 6, 20, 9, 0, 0});
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    EXPECT_TRUE(IsEnabled(c, "todayButton"));
    Click(c, "todayButton");
    EXPECT_EQ(Get<QCalendarWidget>(c, "appointmentCalendar")->selectedDate(), QDate(2024, 6, 20));
    EXPECT_FALSE(IsEnabled(c, "todayButton"));
  });
}

TEST_F(TerminServiceTest, ASecondAppointmentOnADayIsRefusedAndAllowedOnAFreeDay) {
  AddTermin(CDatum(2026, 3, 10), CTermin::kPlanned, "Augenpflege");
  const CDatum day(2026, 3, 11);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    SetTopic(c, "Vitalcheck");
    EXPECT_TRUE(IsEnabled(c, "restoreButton")) << "modified";
    EXPECT_FALSE(Conflict(c));
    EXPECT_TRUE(IsEnabled(c, "saveButton"));
    SetDate(c, QDate(2026, 3, 10));
    EXPECT_TRUE(Conflict(c));
    EXPECT_FALSE(IsEnabled(c, "saveButton"));
    SetDate(c, QDate(2026, 3, 12));
    EXPECT_FALSE(Conflict(c));
    Click(c, "saveButton");
  });
  EXPECT_EQ(Doc().Databases.Termine.GetCount(), 2);
}

TEST_F(TerminServiceTest, TheHeaderCountsTheAppointmentFromTheOldest) {
  for (int day = 1; day <= 5; ++day) AddTermin(CDatum(2026, 3, day), CTermin::kPlanned, "Grundpflege");
  struct Case {
    int day;
    const char* header;
  };
  for (const Case& c : {Case{5, "Informationen über den 5. von insgesamt 5 Terminen:"},
                        Case{1, "Informationen über den 1. von insgesamt 5 Terminen:"}}) {
    const CDatum day(2026, 3, c.day);
    T card(&Doc(), 10000, &day);
    RunWith(card, [&c](T* d) { EXPECT_EQ(Header(d).toStdString(), c.header); });
  }
}

TEST_F(TerminServiceTest, SavingTheFirstDoneAppointmentOffersKundeSeit) {
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  Prompts().Script(PromptAnswer::Yes);
  RunWith(card, [](T* c) {
    Choose(c, "statusCombo", Get<QComboBox>(c, "statusCombo")->itemText(0));
    SetTopic(c, "Vitalcheck");
    Click(c, "saveButton");
  });
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("Dies ist der erste durchgeführte Termin"), std::string::npos)
      << BoxTexts()[0];
  EXPECT_NE(BoxTexts()[0].find("war bisher leer."), std::string::npos);
  EXPECT_EQ(Stored(10000).GetKundeSeit(), CDatum(2026, 3, 10));
}

// The picture as the card draws it, comparable pixel by pixel.
QImage Picture(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage StatusPicture(int index) { return Picture(AppointmentStatusImage(index)); }

TEST_F(TerminServiceTest, StatusPicturesMarkTheAppointmentsAndTheLastPresentations) {
  CDatabaseSet& db = Doc().Databases;
  for (short nr = 1; nr <= 3; ++nr) {
    CGruppe gruppe;
    gruppe.SetGruppenNr(nr);
    gruppe.SetName(CStr::Format("Gruppe %d", nr));
    gruppe.SetStatus(1);
    db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
  }
  AddTermin(CDatum(2026, 3, 3, 10, 0, 0), CTermin::kDone, "Augenpflege", {1, 2});
  AddTermin(CDatum(2026, 3, 10, 14, 30, 0), CTermin::kFixed, "Vitalcheck", {1});
  AddTermin(CDatum(2026, 3, 12, 9, 0, 0), CTermin::kExpired, "Grundpflege", {3});
  AddTermin(CDatum(2026, 3, 20), CTermin::kPlanned, "Lippenpflege");
  const CDatum day(2026, 3, 20);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    auto* combo = Get<QComboBox>(c, "appointmentsCombo");
    ASSERT_EQ(combo->count(), 4);
    const int comboPictures[] = {2, 3, 1, 0};  // newest first
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Picture(combo->itemIcon(i).pixmap(12, 12)), StatusPicture(comboPictures[i])) << i;
    }
    // By group number: the last presentation that did not expire, its day
    // without the time; a group never presented shows "Kein".
    struct Row {
      const char* day;
      int picture;
    };
    const Row rows[] = {{"10.03.2026", 1}, {"03.03.2026", 0}, {"Kein", 4}};
    auto* list = Get<CSortListCtrl>(c, "presentedList");
    ASSERT_EQ(list->GetItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(list->GetItemText(row, 0), CStr(rows[row].day)) << row;
      EXPECT_EQ(Picture(list->GetItemImage(row)), StatusPicture(rows[row].picture)) << row;
    }
  });
}

TEST_F(TerminServiceTest, WhileModifiedTheCalendarLiesOnTheButtonFaceUnderADimmedTitle) {
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  Prompts().Script(PromptAnswer::Yes);
  RunWith(card, [](T* c) {
    auto* calendar = Get<QCalendarWidget>(c, "appointmentCalendar");
    auto* title = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    ASSERT_NE(title, nullptr);
    const QPalette system = QApplication::palette();
    const auto expectSystemColours = [&] {
      EXPECT_EQ(calendar->palette().color(QPalette::Base), system.color(QPalette::Base));
      EXPECT_EQ(title->palette().color(QPalette::HighlightedText),
                system.color(QPalette::HighlightedText));
    };
    expectSystemColours();
    SetTopic(c, "Vitalcheck");
    ASSERT_FALSE(calendar->isEnabled());
    for (auto group : {QPalette::Active, QPalette::Disabled}) {
      EXPECT_EQ(calendar->palette().color(group, QPalette::Base), system.color(QPalette::Button));
      const QColor caption = title->palette().color(group, QPalette::HighlightedText);
      EXPECT_NE(caption, system.color(QPalette::HighlightedText));
      EXPECT_NE(caption, system.color(QPalette::Highlight));
    }
    Click(c, "restoreButton");
    expectSystemColours();
  });
}

TEST_F(TerminServiceTest, TheVacationOptionOfTheSettingsHoldsFromTheStart) {
  CUrlaub urlaub = CUrlaub::CUrlaub_ForKunde(Stored(10000));
  urlaub.SetAbreise(CDatum(2026, 3, 3));
  urlaub.SetRueckkunft(CDatum(2026, 3, 5, 23, 59, 59));
  CDatabaseSet& db = Doc().Databases;
  db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);
  Platform::GetProfile().WriteInt("TerDlg", "ViewUrl", 1);
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    EXPECT_TRUE(Get<QCheckBox>(c, "showVacationsCheck")->isChecked());
    EXPECT_TRUE(Get<CMonthCalendar>(c, "appointmentCalendar")->IsDayBold(QDate(2026, 3, 4)));
  });
  EXPECT_EQ(Platform::GetProfile().GetInt("TerDlg", "ViewUrl", -1), 1);
}

TEST_F(TerminServiceTest, RemarksCompleteFromTheStoredAppointmentsOfEveryCustomer) {
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Huber"}));
  CTermin other = CTermin::CTermin_ForKunde(Stored(10001), CDatum(2026, 2, 1));
  other.SetStatus(CTermin::kPlanned);
  other.SetThema("Grundpflege");
  other.SetBemerkungen("Empfindliche Haut\r\nkein Parfum");
  CDatabaseSet& db = Doc().Databases;
  db.InsertRecord(db.Termine, other, false, kDbTermine);
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    auto* remarks = Get<CAutoTextEdit>(c, "remarksEdit");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("E"));
    QApplication::sendEvent(remarks, &key);
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("Empfindliche Haut\nkein Parfum"));
    EXPECT_TRUE(IsEnabled(c, "restoreButton")) << "the completed remark modifies the appointment";
  });
}

TEST_F(TerminServiceTest, TheButtonsKeepTheirTextsAndCarryTheirTips) {
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    struct Tip {
      const char* button;
      const char* text;
      const char* tip;
    };
    const Tip tips[] = {
        {"restoreButton", "Datensatz wiederherstellen", "Termindaten wiederherstellen"},
        {"deleteButton", "Karteikarte löschen", "Termindaten löschen"},
        {"helpButton", "Hilfe", "Hilfe zur Terminservicekarte"},
        {"saveButton", "Speichern", "Termindaten speichern"},
        {"cancelButton", "Schließen", "Terminservicekarte schließen"},
    };
    for (const Tip& t : tips) {
      auto* button = Get<QPushButton>(c, t.button);
      EXPECT_EQ(button->text().toStdString(), t.text);
      EXPECT_EQ(button->toolTip().toStdString(), t.tip);
      EXPECT_GE(button->width(), button->sizeHint().width()) << t.text << ": cut";
    }
  });
}

TEST_F(TerminServiceTest, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  if (shots == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR not set";
  CDatabaseSet& db = Doc().Databases;
  for (short nr = 1; nr <= 4; ++nr) {
    CGruppe gruppe;
    gruppe.SetGruppenNr(nr);
    gruppe.SetName(CStr::Format("Gesichtspflege Linie %d", nr));
    gruppe.SetStatus(1);
    db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
  }
  CProdukt produkt;
  produkt.SetBestellNr("A-100");
  produkt.SetBezeichnung("Feuchtigkeitscreme");
  produkt.SetInhalt("50 ml");
  produkt.SetStatus(1);
  produkt.SetGruppenNr(1);
  db.InsertRecord(db.Produkte, produkt, false, kDbProdukte);
  const CDatum done(2026, 3, 3, 10, 0, 0);
  AddTermin(done, CTermin::kDone, "Augenpflege", {1, 2});
  AddTermin(CDatum(2026, 3, 10, 14, 30, 0), CTermin::kFixed, "Vitalcheck", {3});
  AddTermin(CDatum(2026, 3, 20), CTermin::kPlanned, "Lippenpflege", {});
  db.InsertRecord(db.Umsaetze, test_records::Umsatz({.kundenNr = 10000, .status = 1,
                                                     .bestellNr = "A-100", .kauf = done,
                                                     .termin = done, .einheiten = 2}), false,
                  kDbUmsaetze);
  CUrlaub urlaub = CUrlaub::CUrlaub_ForKunde(Stored(10000));
  urlaub.SetAbreise(CDatum(2026, 3, 23, 0, 0, 0));
  urlaub.SetRueckkunft(CDatum(2026, 3, 27, 23, 59, 59));
  urlaub.SetReiseziel("Mallorca");
  urlaub.SetBemerkungen("Hotel am Strand");
  db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);
  ASSERT_TRUE(db.SaveDatabases(kDbGruppen | kDbProdukte | kDbUmsaetze | kDbTermine | kDbUrlaube));
  Platform::GetProfile().WriteInt("TerDlg", "ViewUrl", 1);
  struct Shot {
    CDatum day;
    const char* name;
  };
  for (const Shot& shot : {Shot{done, "durchgefuehrt"}, Shot{CDatum(2026, 3, 10), "fixiert"},
                           Shot{CDatum(2026, 3, 20), "geplant"}}) {
    T card(&Doc(), 10000, &shot.day);
    RunWith(card, [shots, &shot](T* c) {
      const QString folder = QString::fromLocal8Bit(shots) + QLatin1Char('/');
      c->grab().save(folder + QStringLiteral("terminservicekarte-%1.png").arg(shot.name));
      SetTopic(c, "Vitales Haar");
      // The planned appointment moved onto the day of the fixed one.
      if (shot.day.GetDay() == 20) SetDate(c, QDate(2026, 3, 10));
      c->grab().save(folder + QStringLiteral("terminservicekarte-%1-geaendert.png").arg(shot.name));
    });
  }
}
