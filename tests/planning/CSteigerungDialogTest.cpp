#include "planning/CSteigerungDialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ModalDriver.h"
#include "PlanTestData.h"
#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "planning/BaseCandidates.h"
#include "platform/TestPlatform.h"
#include "ui/RequiredChild.h"

using plan_test::PlanMonths;

namespace {

using S = CSteigerungDialog;
using Z = CZielPlan;

// The candidates' controls by their names, in the order of the candidates.
constexpr const char* kRadios[] = {"previousMonthRadio",  "previousYearRadio",
                                   "lastMonthsRadio",     "monthBeforePlanRadio",
                                   "yearBeforePlanRadio", "monthsBeforePlanRadio"};
constexpr const char* kWindows[] = {"previousMonthWindowLabel",  "previousYearWindowLabel",
                                    "lastMonthsWindowLabel",     "monthBeforePlanWindowLabel",
                                    "yearBeforePlanWindowLabel", "monthsBeforePlanWindowLabel"};

QLineEdit* Edit(S* s, const char* name) { return RequiredChild<QLineEdit>(s, name); }
QLabel* Label(S* s, const char* name) { return RequiredChild<QLabel>(s, name); }
QRadioButton* Radio(S* s, const char* name) { return RequiredChild<QRadioButton>(s, name); }

using test_records::Kunde;
using test_records::Termin;
using test_records::Umsatz;

// The sales of the plan's windows: one unit of "A-1" bought by 10001.
const test_records::UmsatzFields kSaleOfA1{.kundenNr = 10001, .bestellNr = "A-1", .einheiten = 1};

// Today is 15 January 2026; the plan runs from March to May 2026, so the
// windows are December 2025, 2025, October to December 2025, February
// 2026, March 2025 to February 2026 and December 2025 to February 2026.
class SteigerungTest : public ::testing::Test {
 protected:
  SteigerungTest() {
    CUmsatzArray& sales = set.Umsaetze;
    sales.Insert(Umsatz(kSaleOfA1, {.gruppe = 5, .kauf = CDatum(2025, 12, 10),
                                    .gesamtBetrag = 120.00}));
    sales.Insert(Umsatz(kSaleOfA1, {.gruppe = 7, .kauf = CDatum(2026, 2, 3),
                                    .gesamtBetrag = 60.00}));
    sales.Insert(Umsatz(kSaleOfA1, {.gruppe = 5, .kauf = CDatum(2025, 6, 30),
                                    .gesamtBetrag = 240.00}));
    sales.Insert(Umsatz(kSaleOfA1, {.gruppe = 5, .kauf = CDatum(2025, 11, 2), .einheiten = 0,
                                    .gesamtBetrag = 999.00}));  // no units: nowhere
    sales.Insert(Umsatz(kSaleOfA1, {.gruppe = 5, .kauf = CDatum(2026, 3, 1),
                                    .gesamtBetrag = 500.00}));  // in the plan itself
    CTerminArray& termine = set.Termine;
    termine.Insert(Termin({.kundenNr = 10001, .status = CTermin::kDone,
                           .datum = CDatum(2025, 12, 31, 20, 0, 0), .gruppenNummern = {5}}));
    termine.Insert(Termin({.kundenNr = 10001, .status = CTermin::kDone,
                           .datum = CDatum(2026, 2, 1, 9, 0, 0)}));
    termine.Insert(Termin({.kundenNr = 10001, .status = CTermin::kFixed,
                           .datum = CDatum(2026, 2, 2, 9, 0, 0),
                           .gruppenNummern = {5}}));  // not done
    CKunde recent = Kunde({.nr = 10001});
    recent.SetKundeSeit(CDatum(2025, 10, 1));
    recent.SetGpDatum(CDatum(2026, 2, 28));
    CKunde older = Kunde({.nr = 10002});
    older.SetKundeSeit(CDatum(2025, 3, 1));
    set.Kunden.Insert(recent);
    set.Kunden.Insert(older);
  }

  Z Plan(int months, double target, std::initializer_list<short> gruppen = {}) const {
    Z plan = PlanMonths("Frühjahr", 2026, 3, months, Z::kFuture)[0];
    plan.SetUmsatzZiel(target);
    plan.SetTerminZiel(static_cast<int>(target));
    for (short nr : gruppen) plan.AddGruppe(nr, CStr("Gruppe"));
    plan.SetAlleGruppen(gruppen.size() == 0 ? 1 : 0);
    return plan;
  }

  TestPlatform platform;
  CDatabaseSet set;
};

TEST_F(SteigerungTest, CandidatesCountAsTheActualValuesInEachWindow) {
  struct Case {
    const char* what;
    int kind;
    std::initializer_list<short> gruppen;
    std::array<double, 6> expected;
  };
  const Case cases[] = {
      {"turnover", Z::kUmsatz, {}, {120.00, 30.00, 40.00, 60.00, 35.00, 60.00}},
      {"turnover of group 7", Z::kUmsatz, {7}, {0, 0, 0, 60.00, 5.00, 20.00}},
      {"appointments", Z::kTermine, {}, {1, 1.0 / 12, 1.0 / 3, 1, 2.0 / 12, 2.0 / 3}},
      {"appointments of group 5", Z::kTermine, {5}, {1, 1.0 / 12, 1.0 / 3, 0, 1.0 / 12, 1.0 / 3}},
      {"new customers", Z::kNeukunden, {7}, {0, 2.0 / 12, 1.0 / 3, 0, 2.0 / 12, 0}},
      {"partners", Z::kPartner, {}, {0, 0, 0, 1, 1.0 / 12, 1.0 / 3}},
  };
  for (const Case& c : cases) {
    const std::array<double, 6> candidates =
        base_candidates::Candidates(set, Plan(3, 300, c.gruppen), c.kind, CDatum(2026, 1, 15));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      EXPECT_DOUBLE_EQ(candidates[i], c.expected[i]) << c.what << ", window " << i;
    }
  }
}

TEST_F(SteigerungTest, ShowsTheCandidatesWithTheirWindowsAndBounds) {
  S dialog(set, Plan(3, 100.00), Z::kUmsatz);
  EXPECT_DOUBLE_EQ(dialog.GetHighestBase(), 33.33);
  EXPECT_DOUBLE_EQ(dialog.GetLowestMaximum(), 33.34);
  RunWith(dialog, [](S* s) {
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Lineare Steigerung für Umsatzplanung [€] berechnen ..."));
    EXPECT_EQ(Edit(s, "previousMonthValueEdit")->text(), QStringLiteral("120,00"));
    EXPECT_EQ(Edit(s, "yearBeforePlanValueEdit")->text(), QStringLiteral("35,00"));
    EXPECT_EQ(Label(s, "previousMonthWindowLabel")->text(), QStringLiteral("(Dezember 2025) "));
    EXPECT_EQ(Label(s, "previousYearWindowLabel")->text(),
              QStringLiteral("(01.01.2025 bis 31.12.2025) "));
    EXPECT_EQ(Label(s, "monthsBeforePlanWindowLabel")->text(),
              QStringLiteral("(01.12.2025 bis 28.02.2026) "));
    EXPECT_EQ(Radio(s, "lastMonthsRadio")->text(), QStringLiteral("Durchschnitt letzte 3 Monate:"));
    EXPECT_EQ(Label(s, "highestBaseLabel")->text(), QStringLiteral("(max. 33,33)"));
    EXPECT_EQ(Label(s, "lowestMaximumLabel")->text(), QStringLiteral("(min. 33,34)"));
    EXPECT_EQ(Edit(s, "maximumEdit")->text(), QStringLiteral("66,67"));
    // 120.00, 40.00, 60.00 and 35.00 lie above 33.33; 30.00 does not.
    const bool enabled[] = {false, true, false, false, false, false};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Radio(s, kRadios[i])->isEnabled(), enabled[i]) << i;
      EXPECT_EQ(Label(s, kWindows[i])->isEnabled(), enabled[i]) << i;
    }
    EXPECT_TRUE(Radio(s, "userValueRadio")->isChecked());
    auto* ok = s->OkButton();
    EXPECT_TRUE(ok->isEnabled());
    Edit(s, "userValueEdit")->setText(QStringLiteral("33,34"));  // above the highest base
    EXPECT_FALSE(ok->isEnabled());
    Edit(s, "userValueEdit")->setText(QStringLiteral("33,33"));
    EXPECT_TRUE(ok->isEnabled());
    Edit(s, "maximumEdit")->setText(QStringLiteral("33,33"));  // below the lowest maximum
    EXPECT_FALSE(ok->isEnabled());
    Edit(s, "maximumEdit")->setText(QStringLiteral("50,00"));
    Radio(s, "previousYearRadio")->click();
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
  });
  EXPECT_DOUBLE_EQ(dialog.GetBaseValue(), 30.00);
  EXPECT_DOUBLE_EQ(dialog.GetMaximum(), 50.00);
}

TEST_F(SteigerungTest, AOneMonthPlanNamesItsAveragesAsOneMonth) {
  S dialog(set, Plan(1, 12.00), Z::kTermine);
  RunWith(dialog, [](S* s) {
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Lineare Steigerung für Terminplanung berechnen ..."));
    EXPECT_EQ(Radio(s, "lastMonthsRadio")->text(), QStringLiteral("Durchschnitt letzter Monat:"));
    EXPECT_EQ(Radio(s, "monthsBeforePlanRadio")->text(),
              QStringLiteral("Durchschnitt ein Monat vor Zielplan:"));
    EXPECT_EQ(Label(s, "lastMonthsWindowLabel")->text(),
              QStringLiteral("(01.12.2025 bis 31.12.2025) "));
    EXPECT_EQ(Label(s, "monthBeforePlanWindowLabel")->text(), QStringLiteral("(Februar 2026) "));
  });
}

}  // namespace
