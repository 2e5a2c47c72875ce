#include "app/CBeobachtungszeitraumDialog.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <string>

#include "DocumentFixture.h"
#include "CalendarClicks.h"
#include "ModalDriver.h"
#include "app/CGeschaeftsjahrDialog.h"
#include "database/set/CDatabaseSet.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CUmsatz.h"
#include "ui/CRefusalSign.h"
#include "ui/RequiredChild.h"

namespace {

using Dialog = CBeobachtungszeitraumDialog;

// BZR1 from and to, then BZR2 from and to.
constexpr const char* kCalendars[] = {"period1FromCalendar", "period1ToCalendar",
                                      "period2FromCalendar", "period2ToCalendar"};

QCalendarWidget* Calendar(Dialog* d, const char* name) {
  return RequiredChild<QCalendarWidget>(d, name);
}
QPushButton* Button(Dialog* d, const char* name) { return RequiredChild<QPushButton>(d, name); }
// The button of the rule.
QPushButton* Mode(Dialog* d, int mode) {
  return Button(d, ("modeButton" + std::to_string(mode)).c_str());
}
QString Title(Dialog* d, const char* name) { return RequiredChild<QGroupBox>(d, name)->title(); }

QDate Day(const char* text) { return QDate::fromString(QString::fromLatin1(text), "dd.MM.yyyy"); }

// Today is 15 March 2008; the business year starts in January.
class PeriodDialogTest : public DocumentFixture {
 protected:
  PeriodDialogTest() { platform.clock.Set({2008, 3, 15, 9, 0, 0}); }

  // One customer with a sale of 20 in February 2008 and one of 30 in January 2008.
  static void AddSales(CDatabaseSet& set) {
    CKunde kunde;
    kunde.SetKundenNr(10000);
    kunde.SetStatus(2);
    kunde.SetNachname(CStr("Berger"));
    set.Kunden.Insert(kunde);
    CProdukt produkt;
    produkt.SetBestellNr(CStr("A1"));
    produkt.SetBezeichnung(CStr("Creme"));
    produkt.SetStatus(1);
    set.Produkte.Insert(produkt);
    for (const auto& [day, units] : {std::pair{CDatum(2008, 2, 10), 2.0}, std::pair{CDatum(2008, 1, 10), 3.0}}) {
      CUmsatz sale;
      sale.SetKundenNr(10000);
      sale.SetBestellNr(CStr("A1"));
      sale.SetKaufDatum(day);
      sale.SetEinheiten(units);
      sale.SetVerkaufsPreis(10);
      set.Umsaetze.Insert(sale);
    }
    set.RelinkRecords();
  }

  static const CKunde& Customer(const CDatabaseSet& set) { return set.Kunden.At(0); }
};

struct ModeCase {
  int mode;
  const char* dates[4];  // BZR1 from, to; BZR2 from, to
  const char* months[2];
};

TEST_F(PeriodDialogTest, EachRulePreviewsItsPeriods) {
  const ModeCase cases[] = {
      {0, {"15.03.2008", "15.03.2008", "15.03.2008", "15.03.2008"}, {"0,03", "0,03"}},
      {1, {"01.02.2008", "29.02.2008", "01.02.2007", "28.02.2007"}, {"1,00", "1,00"}},
      {2, {"01.02.2008", "29.02.2008", "01.01.2008", "31.01.2008"}, {"1,00", "1,00"}},
      {3, {"01.01.2008", "15.03.2008", "01.01.2007", "15.03.2007"}, {"2,48", "2,48"}},
      {4, {"01.01.2008", "29.02.2008", "01.01.2007", "28.02.2007"}, {"2,00", "2,00"}},
      {5, {"16.03.2007", "15.03.2008", "16.03.2006", "15.03.2007"}, {"12,00", "12,00"}},
      {6, {"01.03.2007", "29.02.2008", "01.03.2006", "28.02.2007"}, {"12,00", "12,00"}},
  };
  CDatabaseSet set;
  Dialog dialog(set);
  RunWith(dialog, [&](Dialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Beobachtungszeiträume ändern ..."));
    EXPECT_EQ(Mode(d, 1)->text(),
              QStringLiteral("Letzter ganzer Monat und\nder gleiche Monat im Vorjahr"));
    EXPECT_TRUE(Mode(d, 5)->isChecked());  // the set's rule
    for (const ModeCase& c : cases) {
      Mode(d, c.mode)->click();
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Calendar(d, kCalendars[i])->selectedDate(), Day(c.dates[i]))
            << c.mode << " " << i;
      }
      for (int m = 0; m < 7; ++m) EXPECT_EQ(Mode(d, m)->isChecked(), m == c.mode);
      EXPECT_EQ(Title(d, "period1Box"), QStringLiteral("Aktueller Beobachtungszeitraum BZR1:  (") +
                                    QString::fromLatin1(c.months[0]) + QStringLiteral(" Monate):"));
      EXPECT_EQ(Title(d, "period2Box"), QStringLiteral("Vergleichszeitraum  BZR2:   (") +
                                    QString::fromLatin1(c.months[1]) + QStringLiteral(" Monate):"));
      EXPECT_TRUE(Button(d, "newDefaultButton")->isEnabled());
      EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    }
  });
  EXPECT_EQ(set.BzrMode, 5);  // nothing written without OK
  EXPECT_EQ(set.BZR1.From, CDatum(2007, 3, 16));
}

TEST_F(PeriodDialogTest, DatesSetByHandLeaveTheRulesAndPullTheEndAlong) {
  CDatabaseSet set;
  Dialog dialog(set);
  RunWith(dialog, [](Dialog* d) {
    Calendar(d, "period2FromCalendar")->setSelectedDate(Day("01.03.2006"));
    EXPECT_EQ(d->GetMode(), Dialog::kHandMode);
    for (int m = 0; m < 7; ++m) EXPECT_FALSE(Mode(d, m)->isChecked()) << m;
    EXPECT_FALSE(Button(d, "newDefaultButton")->isEnabled());
    EXPECT_EQ(Calendar(d, "period2ToCalendar")->selectedDate(), Day("15.03.2007"));
    // A from-date moved behind its to-date drags the to-date to the same day.
    Calendar(d, "period1FromCalendar")->setSelectedDate(Day("20.04.2008"));
    EXPECT_EQ(Calendar(d, "period1ToCalendar")->selectedDate(), Day("20.04.2008"));
    EXPECT_EQ(d->GetBzr1().To, CDatum(2008, 4, 20));
    EXPECT_EQ(Calendar(d, "period1ToCalendar")->minimumDate(), Day("20.04.2008"));
    EXPECT_DOUBLE_EQ(d->GetMonths1(), 0.03);
  });
}

// A click on a day, then digits typed as a date: the day clicked stays, the
// digits are refused where they are typed (the calendar's own date editor
// once took "150624" as 01.01.1796, a period of 230 years).
TEST_F(PeriodDialogTest, TypedDigitsNeverMoveAPeriod) {
  CDatabaseSet set;
  Dialog dialog(set);
  RunWith(dialog, [](Dialog* d) {
    QCalendarWidget* from = Calendar(d, "period2FromCalendar");
    ClickDay(from, Day("10.03.2006"));
    TypeIntoCalendar(from, QStringLiteral("150624"));
    QTest::keyClick(from->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")),
                    Qt::Key_Return);
    EXPECT_EQ(from->selectedDate(), Day("10.03.2006"));
    EXPECT_EQ(d->GetBzr2().From, CDatum(2006, 3, 10));
    EXPECT_EQ(Title(d, "period2Box"),
              QStringLiteral("Vergleichszeitraum  BZR2:   (12,19 Monate):"));
    ASSERT_NE(CRefusalSign::Shown(from), nullptr);
  });
}

TEST_F(PeriodDialogTest, UnequalLengthsAreConfirmedBeforeTheSetTakesThePeriods) {
  CDatabaseSet set;
  Dialog dialog(set);
  const int result = RunWith(dialog, [&](Dialog* d) {
    // BZR2 of 11,90 months
    Calendar(d, "period2FromCalendar")->setSelectedDate(Day("19.03.2006"));
    platform.prompts.Script(PromptAnswer::Cancel);
    Button(d, "okButton")->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(set.BzrMode, 5);
    platform.prompts.Script(PromptAnswer::Ok);
    Button(d, "okButton")->click();
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  const auto& box = platform.prompts.Boxes()[0];
  EXPECT_EQ(box.text,
            CStr("Der aktuelle Beobachtungszeitraum BZR1 hat mit 12,00 Monaten nicht die\n"
                 "gleiche Größe wie der Vergleichszeitraum BZR2 mit 11,90 Monaten!\n\n"
                 "Wählen Sie \"Ok\" um mit diesen Einstellungen fortzusetzen.\n"
                 "Wählen Sie \"Abbrechen\" um zum Dialogfenster zurückzukehren."));
  EXPECT_EQ(box.caption, CStr("Beobachtungszeiträume einstellen ..."));
  EXPECT_EQ(box.icon, PromptIcon::Warning);
  EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
  EXPECT_EQ(set.BzrMode, Dialog::kHandMode);
  EXPECT_EQ(set.BZR1.From, CDatum(2007, 3, 16));
  EXPECT_EQ(set.BZR1.To, CDatum(2008, 3, 15, 23, 59, 59));
  EXPECT_EQ(set.BZR2.From, CDatum(2006, 3, 19));
  EXPECT_EQ(set.BZR2.To, CDatum(2007, 3, 15, 23, 59, 59));
  EXPECT_TRUE(Writes().empty());
}

TEST_F(PeriodDialogTest, OkComputesTheStatisticsOfTheNewPeriods) {
  CDatabaseSet set;
  AddSales(set);
  set.BzrMode = 1;
  set.ComputeObservationPeriods(1, set.BZR1, set.BZR2);
  set.ComputeStatistics();
  EXPECT_DOUBLE_EQ(Customer(set).GetUmsatzBzr1(), 20);
  EXPECT_DOUBLE_EQ(Customer(set).GetUmsatzBzr2(), 0);
  Dialog dialog(set);
  RunWith(dialog, [](Dialog* d) {
    Mode(d, 2)->click();  // the month before as comparison
    Button(d, "okButton")->click();
  });
  EXPECT_TRUE(platform.prompts.Boxes().empty());  // equal lengths: no question
  EXPECT_EQ(set.BzrMode, 2);
  EXPECT_EQ(set.BZR2.From, CDatum(2008, 1, 1));
  EXPECT_EQ(set.BZR2.To, CDatum(2008, 1, 31, 23, 59, 59));
  EXPECT_DOUBLE_EQ(Customer(set).GetUmsatzBzr1(), 20);
  EXPECT_DOUBLE_EQ(Customer(set).GetUmsatzBzr2(), 30);
}

TEST_F(PeriodDialogTest, NewDefaultStoresTheRuleAfterTheQuestion) {
  CDatabaseSet set;
  Dialog dialog(set);
  RunWith(dialog, [&](Dialog* d) {
    Mode(d, 4)->click();
    platform.prompts.Script(PromptAnswer::No);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(Writes().empty());
    platform.prompts.Script(PromptAnswer::Yes);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(d->isVisible());
  });
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[1].text,
            CStr("Soll die aktuelle Einstellung \"Geschäftsjahr bis letzter ganzer Monat und der "
                 "selbe Zeitraum im Vorjahr\" als\nStandard für die Beobachtungszeiträume "
                 "herangezogen werden?"));
  EXPECT_EQ(platform.prompts.Boxes()[1].caption, CStr("Neuen Standard festlegen ..."));
  EXPECT_EQ(Writes(), std::vector<std::string>{"Setting/BzrMode"});
  EXPECT_EQ(profile.GetInt("Setting", "BzrMode", -1), 4);
  EXPECT_EQ(set.BzrMode, 5);  // the dialog was cancelled
}

TEST_F(PeriodDialogTest, RunRebuildsTheShownList) {
  CPelkDoc& doc = Doc();
  doc.ShowList(kUmsatz, CPelkDoc::kModeSearch, false);
  WhenOpen<Dialog>([](Dialog* d) {
    Mode(d, 6)->click();
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(Dialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Databases.BzrMode, 6);
  EXPECT_EQ(doc.ListKind, kUmsatz);
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeSearch);
}

// ---- business year

using YearDialog = CGeschaeftsjahrDialog;

TEST_F(PeriodDialogTest, BusinessYearOffersTheMonthsAndStoresTheChosenOne) {
  CPelkDoc& doc = Doc();
  doc.Databases.BzrMode = 3;
  WhenOpen<YearDialog>([](YearDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Geschäftsjahr festlegen ..."));
    auto* months = RequiredChild<QComboBox>(d, "monthCombo");
    ASSERT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(0), QStringLiteral("Jänner"));
    EXPECT_EQ(months->itemText(11), QStringLiteral("Dezember"));
    EXPECT_EQ(months->currentIndex(), 0);
    EXPECT_EQ(d->HelpButton(), nullptr);  // no help button
    months->setCurrentIndex(2);
    d->OkButton()->click();
  });
  ASSERT_TRUE(YearDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Databases.GJMonat, 3);
  EXPECT_EQ(Writes(), std::vector<std::string>{"Setting/GJMonat"});
  EXPECT_EQ(profile.GetInt("Setting", "GJMonat", -1), 3);
  EXPECT_EQ(doc.Databases.BZR1.From, CDatum(2008, 3, 1));
  EXPECT_EQ(doc.Databases.BZR2.From, CDatum(2007, 3, 1));

  profile.writes.clear();
  WhenOpen<YearDialog>([](YearDialog* d) {
    EXPECT_EQ(RequiredChild<QComboBox>(d, "monthCombo")->currentIndex(), 2);
    RequiredChild<QComboBox>(d, "monthCombo")->setCurrentIndex(6);
    d->CancelButton()->click();
  });
  EXPECT_FALSE(YearDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Databases.GJMonat, 3);
  EXPECT_TRUE(Writes().empty());
}

TEST_F(PeriodDialogTest, BusinessYearWithPeriodsByHandRecomputesOnlyTheStatistics) {
  CDatabaseSet set;
  AddSales(set);
  set.BzrMode = Dialog::kHandMode;
  set.BZR1 = CDateWindow(CDatum(2008, 1, 1), CDatum(2008, 2, 29, 23, 59, 59));
  set.BZR2 = CDateWindow(CDatum(2007, 1, 1), CDatum(2007, 2, 28, 23, 59, 59));
  set.GJMonat = 13;  // damaged: offered as January
  YearDialog dialog(set);
  RunWith(dialog, [](YearDialog* d) {
    EXPECT_EQ(RequiredChild<QComboBox>(d, "monthCombo")->currentIndex(), 0);
    RequiredChild<QComboBox>(d, "monthCombo")->setCurrentIndex(6);
    d->OkButton()->click();
  });
  EXPECT_EQ(set.GJMonat, 7);
  EXPECT_EQ(set.BZR1.From, CDatum(2008, 1, 1));
  EXPECT_EQ(set.BZR2.To, CDatum(2007, 2, 28, 23, 59, 59));
  EXPECT_DOUBLE_EQ(Customer(set).GetUmsatzBzr1(), 50);
}

}  // namespace
