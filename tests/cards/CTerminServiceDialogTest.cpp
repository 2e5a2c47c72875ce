#include "cards/CTerminServiceDialog.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <cstdlib>

#include "KundenKarteFixture.h"

namespace {

using T = CTerminServiceDialog;

class TerminServiceTest : public KundenKarteFixture {
 protected:
  void SetUp() override {
    KundenKarteFixture::SetUp();
    Add(Kunde(10000, "Anna", "Berger"));
  }
  void AddTermin(const CDatum& date, int status, const char* thema) {
    CTermin termin = CTermin::CTermin_ForKunde(Stored(10000), date);
    termin.SetDatum(date);
    termin.SetStatus(status);
    termin.SetThema(thema);
    CDatabaseSet& db = Doc().Databases;
    db.InsertRecord(db.Termine, termin, false, kDbTermine);
  }
  static QString Header(const QWidget* card) { return Get<QGroupBox>(card, T::kHeader)->title(); }
  static bool Conflict(const QWidget* card) { return !Get(card, T::kConflict)->isHidden(); }
  static void SetTopic(const QWidget* card, const char* topic) {
    Get<QComboBox>(card, T::kTopic)->setEditText(QString::fromUtf8(topic));
  }
  static void SetDate(const QWidget* card, const QDate& date) {
    Get<QDateTimeEdit>(card, T::kDate)->setDate(date);
  }
};

}  // namespace

TEST_F(TerminServiceTest, ACustomerWithoutAppointmentsSeesANewOneOnTheDayGiven) {
  const CDatum day(2026, 3, 10, 15, 0, 0);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    EXPECT_EQ(Header(c).toStdString(), "Informationen über einen neuen Termin:");
    EXPECT_FALSE(IsEnabled(c, T::kAppointments));
    EXPECT_EQ(Get<QCalendarWidget>(c, T::kCalendar)->selectedDate(), QDate(2026, 3, 10));
    EXPECT_FALSE(IsEnabled(c, T::kSave));
  });
}

TEST_F(TerminServiceTest, ASecondAppointmentOnADayIsRefusedAndAllowedOnAFreeDay) {
  AddTermin(CDatum(2026, 3, 10), CTermin::kPlanned, "Augenpflege");
  const CDatum day(2026, 3, 11);
  T card(&Doc(), 10000, &day);
  RunWith(card, [](T* c) {
    SetTopic(c, "Vitalcheck");
    EXPECT_TRUE(IsEnabled(c, T::kRestore)) << "modified";
    EXPECT_FALSE(Conflict(c));
    EXPECT_TRUE(IsEnabled(c, T::kSave));
    SetDate(c, QDate(2026, 3, 10));
    EXPECT_TRUE(Conflict(c));
    EXPECT_FALSE(IsEnabled(c, T::kSave));
    SetDate(c, QDate(2026, 3, 12));
    EXPECT_FALSE(Conflict(c));
    Click(c, T::kSave);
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
    Choose(c, T::kStatus, Get<QComboBox>(c, T::kStatus)->itemText(0));
    SetTopic(c, "Vitalcheck");
    Click(c, T::kSave);
  });
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("Dies ist der erste durchgeführte Termin"), std::string::npos)
      << BoxTexts()[0];
  EXPECT_NE(BoxTexts()[0].find("war bisher leer."), std::string::npos);
  EXPECT_EQ(Stored(10000).GetKundeSeit(), CDatum(2026, 3, 10));
}

TEST_F(TerminServiceTest, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  if (shots == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR not set";
  AddTermin(CDatum(2026, 3, 10, 14, 30, 0), CTermin::kFixed, "Augenpflege");
  const CDatum day(2026, 3, 10);
  T card(&Doc(), 10000, &day);
  RunWith(card, [shots](T* c) {
    c->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/terminservicekarte.png"));
  });
}
