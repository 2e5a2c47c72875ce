#include "planning/PlanTargets.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/slots/CZielPlanArray.h"
#include "database/slots/DatabaseTables.h"
#include "platform/TestPlatform.h"
#include "records/GlobalConstants.h"

namespace {

// The first month holds the targets, the last the running sums; a kind is
// named when they differ (the counts compared as whole numbers).
TEST(PlanTargets, NamesTheKindsWhoseTargetsTheMonthsMiss) {
  TestPlatform platform;
  CZielPlan first;
  first.SetUmsatzZiel(1200.50);
  first.SetTerminZiel(24);
  first.SetNeukundenZiel(6);
  first.SetPartnerZiel(0);
  CZielPlan last;
  last.SetUmsatz(CZielPlan::kPlanSumme, 1200.50);
  last.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlanSumme, 24);
  last.SetAnzahl(CZielPlan::kNeukunden, CZielPlan::kPlanSumme, 6);
  EXPECT_EQ(plan_targets::MismatchLines(first, last).ToUtf8(), "");

  last.SetUmsatz(CZielPlan::kPlanSumme, 1200.49);
  last.SetAnzahl(CZielPlan::kNeukunden, CZielPlan::kPlanSumme, 5);
  last.SetAnzahl(CZielPlan::kPartner, CZielPlan::kPlanSumme, 1);
  const CStr turnover = GlobalConstants::Get().PlanningKinds[0];
  EXPECT_EQ(plan_targets::MismatchLines(first, last).ToUtf8(),
            "- " + turnover.ToUtf8() + "\n- Neukundenplanung\n- Geschäftspartnerplanung\n");
  EXPECT_FALSE(plan_targets::TargetMet(first, last, CZielPlan::kUmsatz));
  EXPECT_TRUE(plan_targets::TargetMet(first, last, CZielPlan::kTermine));
}

// The turnover is taken as it is, the counts truncated; values beyond the
// months are left out.
TEST(PlanTargets, SetsThePlannedValuesOfOneKind) {
  std::vector<CZielPlan> months(3);
  plan_targets::SetPlanValues(months, CZielPlan::kUmsatz, {10.25, 20.5, 30.75, 99.0});
  plan_targets::SetPlanValues(months, CZielPlan::kTermine, {1.9, 2.0});
  EXPECT_DOUBLE_EQ(months[0].GetUmsatz(CZielPlan::kPlan), 10.25);
  EXPECT_DOUBLE_EQ(months[2].GetUmsatz(CZielPlan::kPlan), 30.75);
  EXPECT_EQ(months[0].GetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan), 1);
  EXPECT_EQ(months[1].GetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan), 2);
  EXPECT_EQ(months[2].GetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan), 0);
}

// The loaded plan keeps its name; another plan's name is taken.
TEST(PlanTargets, ANameIsFreeUnlessAnotherStoredPlanHasIt) {
  CZielPlanArray plans;
  for (const char* name : {"Frühjahr", "Herbst"}) {
    CZielPlan month;
    month.SetName(CStr(name));
    plans.Insert(month);
  }
  CZielPlan loaded;
  loaded.SetName(CStr("Herbst"));
  struct Case {
    const char* name;
    const CZielPlan* loaded;
    bool free;
  };
  const Case cases[] = {{"Herbst", &loaded, true},  {"Frühjahr", &loaded, false},
                        {"Sommer", &loaded, true},  {"Herbst", nullptr, false},
                        {"Sommer", nullptr, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(plan_targets::IsNameFree(plans, CStr(c.name), c.loaded), c.free)
        << c.name << " " << (c.loaded != nullptr);
  }
}

// A stored plan's months make room for its replacement; a new plan may be
// saved unchanged, a stored one only when changed.
TEST(PlanTargets, SavingNeedsAValidChangeWithinTheCapacity) {
  const int capacity = DatabaseCapacities[kZielPlan];
  struct Case {
    bool valid;
    bool modified;
    bool isStored;
    int storedCount;
    int count;
    int plansStored;
    bool canSave;
  };
  const Case cases[] = {
      {true, false, false, 0, 12, 0, true},
      {true, false, true, 12, 12, 12, false},
      {true, true, true, 12, 12, 12, true},
      {false, true, false, 0, 12, 0, false},
      {true, true, false, 0, 12, capacity - 12, true},
      {true, true, false, 0, 12, capacity - 11, false},
      {true, true, true, 12, 24, capacity, false},
      {true, true, true, 12, 12, capacity, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plan_targets::CanSave(c.valid, c.modified, c.isStored, c.storedCount, c.count,
                                    c.plansStored),
              c.canSave)
        << c.valid << c.modified << c.isStored << " " << c.count << " " << c.plansStored;
  }
}

}  // namespace
