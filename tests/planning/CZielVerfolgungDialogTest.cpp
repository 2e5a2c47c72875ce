#include "planning/CZielVerfolgungDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "PlanTestData.h"
#include "lists/CommandTable.h"
#include "planning/CPlanGrafikDialog.h"
#include "planning/RegisterPlanning.h"
#include "platform/TestPlatform.h"
#include "ui/CSpinButtons.h"
#include "ui/RequiredChild.h"

using plan_test::AddPlan;
using plan_test::PlanMonths;

namespace {

using D = CZielVerfolgungDialog;
using Z = CZielPlan;

const QColor kGreen(0, 200, 0);
const QColor kRed(200, 0, 0);
const QColor kYellow(255, 255, 0);

// January 2026 plans 310 turnover and 10 appointments; "Plus" achieved 500
// and 9, "Minus" 100 and 10 (the test clock stands at 15 January 2026).
std::vector<Z> January(const char* name, double ist, int termineIst) {
  return PlanMonths(name, 2026, 1, 3, Z::kCurrent, [ist, termineIst](Z& m, int i) {
    m.SetUmsatz(Z::kPlanSumme, 310);
    m.SetUmsatz(Z::kIstSumme, ist);
    m.SetUmsatz(Z::kDiffSumme, ist - 310);
    if (i != 0) return;
    m.SetUmsatz(Z::kPlan, 310);
    m.SetUmsatz(Z::kIst, ist);
    m.SetUmsatz(Z::kDiff, ist - 310);
    m.SetAnzahl(Z::kTermine, Z::kPlan, 10);
    m.SetAnzahl(Z::kTermine, Z::kIst, termineIst);
    m.SetAnzahl(Z::kTermine, Z::kDiff, termineIst - 10);
  });
}

class ZielVerfolgungTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  CDatabaseSet set;

  static QLineEdit* Edit(D* d, const char* name) { return RequiredChild<QLineEdit>(d, name); }
  static QString Text(D* d, const char* name) { return Edit(d, name)->text(); }
  static QColor Colour(D* d, const char* name) {
    return Edit(d, name)->palette().color(QPalette::Base);
  }
  // Types into an edit as the user does.
  static void Type(D* d, const char* name, const QString& text) {
    auto* edit = Edit(d, name);
    edit->setText(text);
    emit edit->textEdited(text);
  }
};

}  // namespace

// Two current plans give two tabs in database order, each with its own
// figures and colours; the tolerances decide the colours.
TEST_F(ZielVerfolgungTest, ShowsEachCurrentPlanOnItsTab) {
  AddPlan(set, January("Plus", 500, 9));
  AddPlan(set, January("Minus", 100, 10));
  AddPlan(set, PlanMonths("Vorbei", 2025, 1, 12, Z::kExpired));
  D dialog(set);
  RunWith(dialog, [](D* d) {
    auto* tabs = RequiredChild<QTabBar>(d, "planTabs");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Minus"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Plus"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Zielverfolgung ..."));
    EXPECT_EQ(Text(d, "monthEdit"), QStringLiteral("Jänner 2026"));
    EXPECT_EQ(Text(d, "monthDaysEdit"), QStringLiteral("17"));
    EXPECT_EQ(Text(d, "periodEdit"), QStringLiteral("01.01.2026 bis 31.03.2026"));
    EXPECT_EQ(Text(d, "periodDaysEdit"), QStringLiteral("76"));
    EXPECT_EQ(RequiredChild<QLabel>(d, "currencyLabel")->text(), QStringLiteral("[€]"));
    // 310 × 15 / 31 = 150 planned by today, 100 achieved: a third behind.
    EXPECT_EQ(Text(d, "revenueMonthPlanEdit"), QStringLiteral("150,00"));
    EXPECT_EQ(Text(d, "revenueMonthShortfallEdit"), QStringLiteral("-50,00"));
    EXPECT_EQ(Text(d, "revenueMonthDifferenceEdit"), QStringLiteral("-210,00"));
    EXPECT_EQ(Text(d, "revenuePeriodDifferenceEdit"), QStringLiteral("-210,00"));
    EXPECT_EQ(Text(d, "appointmentsMonthPlanEdit"), QStringLiteral("4,8"));
    EXPECT_EQ(Text(d, "appointmentsMonthShortfallEdit"), QStringLiteral("+5,2"));
    EXPECT_EQ(Text(d, "appointmentsMonthDifferenceEdit"), QStringLiteral("+0"));
    EXPECT_EQ(Colour(d, "revenueMonthPlanEdit"), kYellow);
    EXPECT_EQ(Colour(d, "revenuePeriodDifferenceEdit"), kYellow);
    EXPECT_EQ(Colour(d, "appointmentsMonthPlanEdit"), kRed);
    EXPECT_EQ(Colour(d, "newCustomersMonthPlanEdit"), kGreen);  // no new customers planned or won

    tabs->setCurrentIndex(1);
    EXPECT_EQ(Text(d, "revenueMonthPlanEdit"), QStringLiteral("150,00"));
    EXPECT_EQ(Text(d, "revenueMonthShortfallEdit"), QStringLiteral("+350,00"));
    EXPECT_EQ(Colour(d, "revenueMonthShortfallEdit"), kRed);
  });
}

// Typed tolerances are kept within 1..25, the spins step them; a stored
// value outside that shows unchanged until the user changes it; closing
// stores both.
TEST_F(ZielVerfolgungTest, KeepsTolerancesWithinTheirRange) {
  AddPlan(set, January("Minus", 100, 10));
  platform.profile.WriteInt("ZielVerfolg", "MonTol", 40);
  platform.profile.WriteInt("ZielVerfolg", "SumTol", -20);
  D dialog(set);
  EXPECT_EQ(dialog.GetMonthTolerance(), 40);
  EXPECT_EQ(dialog.GetPeriodTolerance(), 5);
  RunWith(dialog, [](D* d) {
    EXPECT_EQ(Text(d, "monthToleranceEdit"), QStringLiteral("40"));
    EXPECT_EQ(Text(d, "periodToleranceEdit"), QStringLiteral("5"));
    Type(d, "monthToleranceEdit", QStringLiteral("30"));
    EXPECT_EQ(d->GetMonthTolerance(), 25);
    EXPECT_EQ(Text(d, "monthToleranceEdit"), QStringLiteral("25"));
    Type(d, "periodToleranceEdit", QStringLiteral("0"));
    EXPECT_EQ(d->GetPeriodTolerance(), 1);
    EXPECT_EQ(Text(d, "periodToleranceEdit"), QStringLiteral("1"));

    // A third behind in the month is yellow under 25 %, green under 40 %.
    EXPECT_EQ(Colour(d, "revenueMonthPlanEdit"), kYellow);
    auto* spin = RequiredChild<CSpinButtons>(d, "monthToleranceSpin");
    spin->Press(-1);
    spin->Release();
    EXPECT_EQ(d->GetMonthTolerance(), 24);
    for (int i = 0; i < 3; ++i) {
      spin->Press(+1);
      spin->Release();
    }
    EXPECT_EQ(d->GetMonthTolerance(), 25);
    EXPECT_EQ(Text(d, "monthToleranceEdit"), QStringLiteral("25"));
    d->CancelButton()->click();
  });
  EXPECT_EQ(platform.profile.GetInt("ZielVerfolg", "MonTol", 0), 25);
  EXPECT_EQ(platform.profile.GetInt("ZielVerfolg", "SumTol", 0), 1);
}

// The charts button opens the planning charts of the shown plan on the
// first tab.
TEST_F(ZielVerfolgungTest, OpensTheChartsOfTheShownPlan) {
  AddPlan(set, January("Plus", 500, 9));
  AddPlan(set, January("Minus", 100, 10));
  D dialog(set);
  RunWith(dialog, [](D* d) {
    RequiredChild<QTabBar>(d, "planTabs")->setCurrentIndex(1);
    bool opened = false;
    WhenOpen<CPlanGrafikDialog>([&opened](CPlanGrafikDialog* charts) {
      opened = true;
      EXPECT_EQ(charts->windowTitle(), QStringLiteral("Planungsgrafiken für Zielplan \"Plus\""));
      EXPECT_EQ(charts->GetTab(), 0);
    });
    RequiredChild<QPushButton>(d, "chartsButton")->click();
    EXPECT_TRUE(opened);
  });
}

// ---- the command

namespace {

class ZielverfolgungCommandTest : public DocumentFixture {};

}  // namespace

// Ctrl+V opens tracking only while a plan is current and holds today.
TEST_F(ZielverfolgungCommandTest, OpensOnlyWithACurrentPlan) {
  CPelkDoc& doc = Doc();
  RegisterPlanning(doc.Entries);
  EXPECT_TRUE(doc.Entries.Provides(CommandId::kZielverfolgung));
  int opened = 0;
  QTimer::singleShot(0, [&opened] {
    if (qobject_cast<D*>(QApplication::activeModalWidget()) != nullptr) ++opened;
  });
  AddPlan(doc.Databases, PlanMonths("Vorbei", 2025, 1, 12, Z::kCurrent));  // not recomputed
  doc.OnZielverfolgung();
  QCoreApplication::processEvents();
  EXPECT_EQ(opened, 0);

  AddPlan(doc.Databases, January("Minus", 100, 10));
  WhenOpen<D>([&opened](D* d) {
    ++opened;
    EXPECT_EQ(d->GetRows().size(), 1u);
  });
  doc.OnZielverfolgung();
  EXPECT_EQ(opened, 1);
}
