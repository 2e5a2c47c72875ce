#include "cards/CUrlaubDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimer>
#include <functional>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "records/CKunde.h"
#include "ui/CAutoEdit.h"
#include "ui/CMonthCalendar.h"
#include "ui/RequiredChild.h"

namespace {

using test_records::Kunde;

// A new vacation of customer 7, Anna Berger.
CUrlaub NewVacation() {
  return CUrlaub::CUrlaub_ForKunde(Kunde({.nr = 7, .status = 1, .vorname = "Anna", .nachname = "Berger"}));
}

CUrlaub Stored(int kundenNr, const CDatum& from, const CDatum& to, const char* destination) {
  CUrlaub urlaub = CUrlaub::CUrlaub_ForKunde(
      Kunde({.nr = kundenNr, .status = 1, .vorname = "Anna", .nachname = "Berger"}));
  urlaub.SetAbreise(from);
  urlaub.SetRueckkunft(to);
  urlaub.SetReiseziel(CStr(destination));
  return urlaub;
}

// A set with two vacations of customer 7 (one in February, one in March)
// and one of customer 8 in February; today is 15 January 2026.
class UrlaubDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set.Urlaube.Insert(Stored(7, CDatum(2026, 2, 2), CDatum(2026, 2, 4, 23, 59, 59), "Rom"));
    set.Urlaube.Insert(Stored(7, CDatum(2026, 3, 9), CDatum(2026, 3, 9, 23, 59, 59), "Wien"));
    set.Urlaube.Insert(Stored(8, CDatum(2026, 2, 10), CDatum(2026, 2, 11, 23, 59, 59), "Paris"));
  }

  // Runs the dialog on the vacation, does the action while it is open and
  // ends with the button of that name; the dialog's result.
  int Run(CUrlaubDialog& dialog, const std::function<void(CMonthCalendar*)>& action,
          const char* button) {
    QTimer::singleShot(0, &dialog, [&dialog, action, button] {
      action(RequiredChild<CMonthCalendar>(&dialog, "spanCalendar"));
      RequiredChild<QPushButton>(&dialog, button)->click();
    });
    return dialog.DoModal();
  }

  TestPlatform platform;
  CDatabaseSet set;
};

}  // namespace

TEST_F(UrlaubDialogTest, TheSelectedDaysGiveDepartureAtMidnightAndReturnAtTheDaysEnd) {
  struct Case {
    const char* what;
    std::function<void(CMonthCalendar*)> action;
    CDatum departure;
    CDatum back;
  };
  const Case cases[] = {
      {"untouched: today", [](CMonthCalendar*) {}, CDatum(2026, 1, 15, 0, 0, 0),
       CDatum(2026, 1, 15, 23, 59, 59)},
      {"the 3rd to the 5th",
       [](CMonthCalendar* c) {
         c->setSelectedDate(QDate(2026, 1, 3));  // a click
         c->SelectDay(QDate(2026, 1, 5), true);  // Shift+click
       },
       CDatum(2026, 1, 3, 0, 0, 0), CDatum(2026, 1, 5, 23, 59, 59)},
      {"backwards from the 5th to the 3rd",
       [](CMonthCalendar* c) {
         c->SelectDay(QDate(2026, 1, 5), false);
         c->SelectDay(QDate(2026, 1, 3), true);
       },
       CDatum(2026, 1, 3, 0, 0, 0), CDatum(2026, 1, 5, 23, 59, 59)},
      {"held to 120 days",
       [](CMonthCalendar* c) {
         c->SelectDay(QDate(2026, 1, 1), false);
         c->SelectDay(QDate(2026, 6, 30), true);
       },
       CDatum(2026, 1, 1, 0, 0, 0), CDatum(2026, 4, 30, 23, 59, 59)},
      {"a click starts anew",
       [](CMonthCalendar* c) {
         c->SelectDay(QDate(2026, 1, 1), false);
         c->SelectDay(QDate(2026, 1, 9), true);
         c->SelectDay(QDate(2026, 1, 20), false);
       },
       CDatum(2026, 1, 20, 0, 0, 0), CDatum(2026, 1, 20, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    CUrlaubDialog dialog(set, NewVacation());
    ASSERT_EQ(Run(dialog, c.action, "okButton"), CBasisDialog::kIdOk) << c.what;
    EXPECT_EQ(dialog.GetUrlaub().GetAbreise(), c.departure) << c.what;
    EXPECT_EQ(dialog.GetUrlaub().GetRueckkunft(), c.back) << c.what;
    EXPECT_EQ(dialog.GetUrlaub().GetKundenNr(), 7) << c.what;
  }
}

TEST_F(UrlaubDialogTest, AStoredLongSpanIsShownAndKeptUntilTheUserSelectsAnew) {
  const CDatum from(2025, 6, 1, 0, 0, 0);
  const CDatum to = from.AddDays(199).GetDatePart();  // 200 days, returning at midnight
  const CUrlaub stored = Stored(7, from, to, " Kreta ");
  CUrlaubDialog kept(set, stored);
  Run(kept, [](CMonthCalendar* c) {
    EXPECT_EQ(c->GetRangeFirst(), QDate(2025, 6, 1));
    EXPECT_EQ(c->GetRangeLast(), QDate(2025, 12, 17));
  }, "okButton");
  EXPECT_EQ(kept.GetUrlaub().GetAbreise(), from);
  EXPECT_EQ(kept.GetUrlaub().GetRueckkunft(), to);
  EXPECT_EQ(kept.GetUrlaub().GetReiseziel(), CStr(" Kreta "));  // untouched text kept as loaded

  CUrlaubDialog anew(set, stored);
  Run(anew, [](CMonthCalendar* c) { c->SelectDay(QDate(2025, 7, 1), false); }, "okButton");
  EXPECT_EQ(anew.GetUrlaub().GetAbreise(), CDatum(2025, 7, 1, 0, 0, 0));
  EXPECT_EQ(anew.GetUrlaub().GetRueckkunft(), CDatum(2025, 7, 1, 23, 59, 59));
}

TEST_F(UrlaubDialogTest, TextsAreTrimmedAndCancelGivesBackTheVacationUnchanged) {
  const CUrlaub stored = Stored(7, CDatum(2026, 2, 2), CDatum(2026, 2, 4, 23, 59, 59), "Rom");
  CUrlaubDialog edited(set, stored);
  QTimer::singleShot(0, &edited, [&edited] {
    RequiredChild<QLineEdit>(&edited, "destinationEdit")->setText(QStringLiteral("  Neapel "));
    RequiredChild<QPlainTextEdit>(&edited, "remarksEdit")->setPlainText(QStringLiteral("Hotel\nam Meer "));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&edited, &enter);  // Enter confirms
  });
  EXPECT_EQ(edited.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(edited.GetUrlaub().GetReiseziel(), CStr("Neapel"));
  EXPECT_EQ(edited.GetUrlaub().GetBemerkungen(), CStr("Hotel\r\nam Meer"));

  CUrlaubDialog cancelled(set, stored);
  EXPECT_EQ(Run(cancelled, [](CMonthCalendar* c) { c->SelectDay(QDate(2026, 1, 3), false); },
                "cancelButton"),
            CBasisDialog::kIdCancel);
  EXPECT_EQ(cancelled.GetUrlaub().GetAbreise(), stored.GetAbreise());
}

TEST_F(UrlaubDialogTest, OnlyThisCustomersVacationsAreBoldInTheShownMonths) {
  CUrlaubDialog dialog(set, NewVacation());
  Run(dialog, [](CMonthCalendar* c) {
    // January shows up to 8 February.
    EXPECT_TRUE(c->IsDayBold(QDate(2026, 2, 2)));
    EXPECT_TRUE(c->IsDayBold(QDate(2026, 2, 4)));
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 2, 5)));
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 1, 15)));
    c->setCurrentPage(2026, 3);  // from 23 February
    EXPECT_TRUE(c->IsDayBold(QDate(2026, 3, 9)));
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 2, 24)));
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 2, 10)));  // customer 8's, not shown either
    c->setCurrentPage(2026, 2);
    EXPECT_TRUE(c->IsDayBold(QDate(2026, 2, 3)));
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 2, 10)));  // customer 8's
    c->setCurrentPage(2026, 4);
    EXPECT_FALSE(c->IsDayBold(QDate(2026, 3, 9)));   // no longer shown
    EXPECT_EQ(c->dateTextFormat(QDate(2026, 3, 30)).fontWeight(), QFont::Normal);
  }, "cancelButton");
}

TEST(CMonthCalendar, ShowsSixWeeksFromTheWeekBeforeTheFirst) {
  CMonthCalendar calendar;
  struct Case {
    int year, month;
    QDate first;
    int months;
  };
  const Case cases[] = {{2026, 1, QDate(2025, 12, 29), 3},   // begins on a Thursday
                        {2026, 6, QDate(2026, 5, 25), 3},    // begins on a Monday: a whole week before
                        {2021, 2, QDate(2021, 1, 25), 3},    // February of 28 days from a Monday
                        {2026, 3, QDate(2026, 2, 23), 3}};
  for (const Case& c : cases) {
    calendar.setCurrentPage(c.year, c.month);
    EXPECT_EQ(calendar.FirstShownDay(), c.first) << c.year << "-" << c.month;
    EXPECT_EQ(calendar.LastShownDay(), c.first.addDays(41));
    EXPECT_EQ(calendar.ShownMonthCount(), c.months);
  }
}

// Days are marked by bold type alone: the weekend has no colour of its own.
TEST(CMonthCalendar, TheWeekendLooksLikeTheOtherDays) {
  const CMonthCalendar calendar;
  for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
    const QTextCharFormat format = calendar.weekdayTextFormat(static_cast<Qt::DayOfWeek>(day));
    EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)) << day;
  }
}

TEST_F(UrlaubDialogTest, DestinationsGivenByTheOpenerAreOfferedInPlaceOfTheStoredOnes) {
  CCompletionCandidates given;
  given.Add(CStr("Salzburg"));
  for (const bool shared : {false, true}) {
    CUrlaubDialog dialog(set, NewVacation());
    if (shared) dialog.SetDestinationCandidates(given);
    Run(dialog, [&dialog, shared](CMonthCalendar*) {
      auto* edit = RequiredChild<CAutoEdit>(&dialog, "destinationEdit");
      EXPECT_EQ(edit->FindCompletion(CStr("R")), shared ? CStr() : CStr("Rom")) << shared;
      EXPECT_EQ(edit->FindCompletion(CStr("S")), shared ? CStr("Salzburg") : CStr()) << shared;
    }, "cancelButton");
  }
}
