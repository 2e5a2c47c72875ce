#include <gtest/gtest.h>

#include "database/slots/CZielPlanArray.h"
#include "platform/TestPlatform.h"

namespace {

CZielPlan Month(const char* name, int month) {
  CZielPlan plan;
  plan.SetName(CStr(name));
  plan.SetZeitraum(CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 12, 31)));
  plan.SetMonat(CDatum(2025, month, 1));
  return plan;
}

}  // namespace

TEST(CZielPlanArray, PlansAreFoundByName) {
  TestPlatform platform;
  CZielPlanArray plans;
  for (const CZielPlan& month : {Month("Ziel", 2), Month("Alpha", 1), Month("Ziel", 1),
                                 Month("ziel", 3), Month("Alpha", 2), Month("", 1)}) {
    plans.Insert(month);
  }
  struct Case {
    const char* name;
    int count;
    int first;
  };
  const Case cases[] = {
      {"Alpha", 2, 0}, {"Ziel", 2, 2},  // counted exactly, found ignoring case
      {"ZIEL", 0, 2},  {"ziel", 1, 2}, {"Beta", 0, -1}, {"", 1, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plans.CountByName(CStr(c.name)), c.count) << c.name;
    EXPECT_EQ(plans.FindFirstByName(CStr(c.name)), c.first) << c.name;
  }
  EXPECT_EQ(CZielPlanArray().FindFirstByName(CStr("Alpha")), -1);
}

TEST(CZielPlanArray, RenumberingAGroupChangesEveryMonthOfThePlan) {
  TestPlatform platform;
  CZielPlanArray plans;
  for (int month = 1; month <= 3; ++month) {
    CZielPlan plan = Month("Ziel", month);
    plan.SetAlleGruppen(0);
    plan.AddGruppe(4, CStr("Pflege"));
    plans.Insert(plan);
  }
  plans.Insert(Month("Alpha", 1));
  EXPECT_TRUE(plans.RenumberGruppe(4, 2, CStr("Neu")));
  EXPECT_FALSE(plans.RenumberGruppe(4, 2, CStr("Neu")));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(plans.At(i).HasGruppe(2));
    EXPECT_FALSE(plans.At(i).HasGruppe(4));
    EXPECT_EQ(plans.At(i).GetGruppenNamen().Join().Bytes(), "Neu");
  }
  EXPECT_TRUE(plans.At(0).GetGruppenNummern().empty());
}
