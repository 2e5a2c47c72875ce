#include "planning/CZielVerfolgungRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanTestData.h"
#include "database/slots/CZielPlanArray.h"
#include "platform/TestPlatform.h"
#include "records/Rounding.h"

using plan_test::PlanMonths;

namespace {

using Z = CZielPlan;
constexpr double kNoBase = kIncreaseMarker - 100.0;

// Sets a month's turnover and appointments with their differences and
// running sums as the recomputation leaves them.
void SetMonth(Z& month, double plan, double ist, double planSumme, double istSumme,
              int termine, int termineIst) {
  month.SetUmsatz(Z::kPlan, plan);
  month.SetUmsatz(Z::kIst, ist);
  month.SetUmsatz(Z::kDiff, ist - plan);
  month.SetUmsatz(Z::kPlanSumme, planSumme);
  month.SetUmsatz(Z::kIstSumme, istSumme);
  month.SetUmsatz(Z::kDiffSumme, istSumme - planSumme);
  month.SetAnzahl(Z::kTermine, Z::kPlan, termine);
  month.SetAnzahl(Z::kTermine, Z::kIst, termineIst);
  month.SetAnzahl(Z::kTermine, Z::kDiff, termineIst - termine);
}

// A plan for 2026: January plan 310 (actual 100) and 10 appointments (4
// done), February plan 0 with actual 50, March plan 0 without turnover; the
// year's sums end at 310 planned and 150 achieved.
std::vector<Z> Jahr2026() {
  return PlanMonths("Jahr", 2026, 1, 12, Z::kCurrent, [](Z& m, int i) {
    if (i == 0) SetMonth(m, 310, 100, 310, 100, 10, 4);
    if (i == 1) SetMonth(m, 0, 50, 310, 150, 0, 0);
    if (i >= 2) SetMonth(m, 0, 0, 310, 150, 0, 0);
  });
}

CZielPlanArray Plans(std::initializer_list<std::vector<Z>> plans) {
  CZielPlanArray array;
  for (const auto& plan : plans) {
    for (const Z& month : plan) array.Insert(month);
  }
  return array;
}

std::vector<std::string> Names(const std::vector<CZielVerfolgungRow>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.name.ToUtf8());
  return names;
}

}  // namespace

// On the last day of a month the interpolated plan value is the month's
// plan and the shortfall the month's difference.
TEST(CZielVerfolgungRow, OnAMonthsLastDayTheShortfallIsTheMonthsDifference) {
  TestPlatform platform;
  const CZielPlanArray plans = Plans({Jahr2026()});
  const auto rows = CZielVerfolgungRow::BuildAll(plans, CDatum(2026, 1, 31));
  ASSERT_EQ(rows.size(), 1u);
  const CZielVerfolgungRow& row = rows[0];
  EXPECT_EQ(row.monat, CDatum(2026, 1, 1));
  EXPECT_EQ(row.von, CDatum(2026, 1, 1));
  EXPECT_EQ(row.bis, CDatum(2026, 12, 31, 23, 59, 59));
  EXPECT_EQ(row.tageMonat, 1);
  EXPECT_EQ(row.tageZeitraum, 335);
  const auto& umsatz = row.kinds[Z::kUmsatz];
  EXPECT_DOUBLE_EQ(umsatz.planWert, 310.0);
  EXPECT_DOUBLE_EQ(umsatz.fehlbetrag, -210.0);
  EXPECT_DOUBLE_EQ(umsatz.differenz, -210.0);
  EXPECT_DOUBLE_EQ(umsatz.planSumme, 310.0);
  EXPECT_DOUBLE_EQ(umsatz.fehlbetragSumme, -160.0);  // the year's 150 against 310
  EXPECT_DOUBLE_EQ(umsatz.differenzSumme, -160.0);
  EXPECT_DOUBLE_EQ(umsatz.abweichung, PercentOf(100, 310) - 100.0);
  const auto& termine = row.kinds[Z::kTermine];
  EXPECT_DOUBLE_EQ(termine.planWert, 10.0);
  EXPECT_DOUBLE_EQ(termine.fehlbetrag, -6.0);
  EXPECT_DOUBLE_EQ(termine.differenz, -6.0);
  EXPECT_DOUBLE_EQ(termine.abweichung, -60.0);
}

// Within a month the plan is taken pro rata of the days up to today, today
// included; the sums add the months before.
TEST(CZielVerfolgungRow, InterpolatesThePlanToToday) {
  TestPlatform platform;
  const CZielPlanArray plans = Plans({Jahr2026()});
  struct Case {
    CDatum today;
    double planWert;
    double planSumme;
    double fehlbetrag;
    double abweichung;
    int tageMonat;
  };
  const Case cases[] = {
      {CDatum(2026, 1, 1), 10.0, 10.0, 90.0, 900.0, 31},
      {CDatum(2026, 1, 15), 150.0, 150.0, -50.0, PercentOf(100, 150) - 100.0, 17},
      // February plans nothing: 50 achieved against no base.
      {CDatum(2026, 2, 14), 0.0, 310.0, 50.0, kNoBase, 15},
      // March: neither plan nor turnover.
      {CDatum(2026, 3, 10), 0.0, 310.0, 0.0, kNoBase, 22},
  };
  for (const Case& c : cases) {
    const auto rows = CZielVerfolgungRow::BuildAll(plans, c.today);
    ASSERT_EQ(rows.size(), 1u);
    const auto& umsatz = rows[0].kinds[Z::kUmsatz];
    const std::string day = c.today.Format("%d.%m.%Y").ToUtf8();
    EXPECT_DOUBLE_EQ(umsatz.planWert, c.planWert) << day;
    EXPECT_DOUBLE_EQ(umsatz.planSumme, c.planSumme) << day;
    EXPECT_DOUBLE_EQ(umsatz.fehlbetrag, c.fehlbetrag) << day;
    EXPECT_DOUBLE_EQ(umsatz.abweichung, c.abweichung) << day;
    EXPECT_EQ(rows[0].tageMonat, c.tageMonat) << day;
  }
}

// Only current plans whose months hold today get a row, in database order;
// a plan ended yesterday that was not recomputed since keeps its status
// but gets none, as does a damaged plan whose run ends before today.
TEST(CZielVerfolgungRow, GivesRowsToCurrentPlansHoldingToday) {
  TestPlatform platform;
  std::vector<Z> kurz = PlanMonths("Kurz", 2026, 1, 6, Z::kCurrent);
  kurz.resize(2);  // the file lost its months from March on
  const CZielPlanArray plans = Plans({
      PlanMonths("Vorjahr", 2025, 1, 12, Z::kCurrent),  // ended yesterday
      PlanMonths("Beta", 2025, 10, 12, Z::kCurrent),
      PlanMonths("Alpha", 2025, 10, 12, Z::kCurrent),
      PlanMonths("Abgelaufen", 2025, 10, 12, Z::kExpired),
      PlanMonths("Zukunft", 2026, 1, 12, Z::kFuture),
      kurz,
  });
  EXPECT_EQ(Names(CZielVerfolgungRow::BuildAll(plans, CDatum(2026, 1, 1))),
            (std::vector<std::string>{"Alpha", "Beta", "Kurz"}));
  EXPECT_EQ(Names(CZielVerfolgungRow::BuildAll(plans, CDatum(2025, 12, 31))),
            (std::vector<std::string>{"Vorjahr", "Alpha", "Beta"}));
  EXPECT_EQ(Names(CZielVerfolgungRow::BuildAll(plans, CDatum(2026, 3, 1))),
            (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_TRUE(CZielVerfolgungRow::BuildAll(CZielPlanArray(), CDatum(2026, 3, 1)).empty());
}
