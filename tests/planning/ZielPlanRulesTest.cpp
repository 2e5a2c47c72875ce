#include "planning/ZielPlanRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanTestData.h"
#include "database/slots/CZielPlanArray.h"
#include "platform/TestPlatform.h"

using plan_test::PlanMonths;

namespace {

namespace rules = ziel_plan_rules;
using Z = CZielPlan;

const CDatum kToday(2026, 1, 15);

CZielPlanArray Stored(const std::vector<std::vector<Z>>& plans) {
  CZielPlanArray array;
  for (const std::vector<Z>& months : plans) {
    for (const Z& month : months) array.Insert(month);
  }
  return array;
}

// The working months as the dialog holds them: the plan's months, then new
// months up to a plan's most.
std::vector<Z> Working(std::vector<Z> months) {
  months.resize(Z::kMaxMonths, rules::NewPlanMonth(kToday));
  return months;
}

// Three months from February 2026, for all groups, 1000.00 turnover.
std::vector<Z> Quarter(const char* name) {
  return PlanMonths(name, 2026, 2, 3, Z::kFuture, [](Z& m, int) { m.SetUmsatzZiel(1000.00); });
}

// The names of the enabled controls, in the struct's order.
std::string Enabled(const PlanControls& c) {
  const std::pair<bool, const char*> named[] = {
      {c.nameInUse, "nameInUse"}, {c.groupList, "groupList"},
      {c.addGroups, "addGroups"}, {c.removeGroups, "removeGroups"},
      {c.editMonth, "editMonth"}, {c.linearIncrease, "linearIncrease"},
      {c.splitEvenly, "splitEvenly"}, {c.plans, "plans"},
      {c.newPlan, "newPlan"}, {c.charts, "charts"},
      {c.print, "print"}, {c.restore, "restore"},
      {c.deletePlan, "deletePlan"}, {c.save, "save"}};
  std::string names;
  for (const auto& [on, name] : named) {
    if (on) names += names.empty() ? name : std::string(" ") + name;
  }
  return names;
}

// With an empty name the dialog opens on the current plan that comes last
// in the database (ordered by period): none without a current plan.
TEST(ZielPlanRules, OpensOnTheAskedPlanElseTheLastCurrentOne) {
  const CZielPlanArray plans = Stored({PlanMonths("Winter", 2025, 12, 3, Z::kCurrent),
                                       PlanMonths("Januar", 2026, 1, 1, Z::kCurrent),
                                       PlanMonths("Sommer", 2026, 6, 2, Z::kFuture),
                                       PlanMonths("Alt", 2024, 1, 12, Z::kExpired)});
  EXPECT_EQ(rules::PlanToOpen(plans, CStr("Sommer")), CStr("Sommer"));
  EXPECT_EQ(rules::PlanToOpen(plans, CStr("Gibt es nicht")), CStr("Gibt es nicht"));
  EXPECT_EQ(rules::PlanToOpen(plans, CStr()), CStr("Januar"));
  const CZielPlanArray none = Stored({PlanMonths("Sommer", 2026, 6, 2, Z::kFuture),
                                      PlanMonths("Alt", 2024, 1, 12, Z::kExpired)});
  EXPECT_TRUE(rules::PlanToOpen(none, CStr()).IsEmpty());
  EXPECT_TRUE(rules::PlanToOpen(CZielPlanArray(), CStr()).IsEmpty());
}

// A month of the period differs, or the stored run is shorter than the
// period; months beyond the period do not count. A new plan is changed once
// it is no longer the new plan of today.
TEST(ZielPlanRules, TheWorkingMonthsAreModifiedAgainstTheStoredRun) {
  const std::vector<Z> stored = Quarter("Frühjahr");
  struct Case {
    const char* what;
    int storedMonths;  // of the stored run read; 0: a new plan
    void (*change)(std::vector<Z>& working);
    bool modified;
  };
  const Case cases[] = {
      {"stored as read", 3, [](std::vector<Z>&) {}, false},
      {"a month's plan value", 3, [](std::vector<Z>& w) { w[2].SetUmsatz(Z::kPlan, 1.0); }, true},
      {"a month beyond the period", 3, [](std::vector<Z>& w) { w[3].SetUmsatz(Z::kPlan, 1.0); },
       false},
      {"a shorter stored run", 2, [](std::vector<Z>&) {}, true},
      {"a new plan as it starts", 0, [](std::vector<Z>& w) { w[0] = rules::NewPlanMonth(kToday); },
       false},
      {"a new plan named", 0,
       [](std::vector<Z>& w) {
         w[0] = rules::NewPlanMonth(kToday);
         w[0].SetName(CStr("Neu"));
       },
       true},
  };
  for (const Case& c : cases) {
    std::vector<Z> working = Working(stored);
    c.change(working);
    const EditedPlan plan{working, std::span<const Z>(stored).first(
                                       static_cast<std::size_t>(c.storedMonths))};
    EXPECT_EQ(rules::IsModified(plan, kToday), c.modified) << c.what;
  }
}

TEST(ZielPlanRules, ThePeriodCoversOneToSixtyMonths) {
  struct Case {
    int months;
    int count;
  };
  for (const Case c : {Case{3, 3}, Case{60, 60}, Case{61, 60}}) {
    EXPECT_EQ(rules::MonthCount(PlanMonths("P", 2026, 1, c.months, Z::kFuture)[0]), c.count)
        << c.months;
  }
  EXPECT_EQ(rules::MonthCount(Z()), 1);  // no period at all
}

// What each control of the dialog takes: the plan edited (new or stored,
// changed or not, its name, groups and targets) and what the lists show.
TEST(ZielPlanRules, TheControlsFollowThePlanAndTheLists) {
  TestPlatform platform;
  const std::vector<Z> fruehjahr = Quarter("Frühjahr");
  const CZielPlanArray plans = Stored({fruehjahr, PlanMonths("Sommer", 2026, 6, 2, Z::kFuture)});
  struct Case {
    const char* what;
    bool stored;  // the working months start from Frühjahr, else a new plan
    void (*change)(Z& first);
    PlanDialogState state;
    const char* enabled;
  };
  const PlanDialogState listed{3, true, false, false, 0};
  const Case cases[] = {
      {"a new plan without a name", false, [](Z&) {}, {}, ""},
      {"a new plan named", false, [](Z& p) { p.SetName(CStr("Herbst")); }, listed,
       "restore save"},
      {"a new plan with a stored name in other case", false,
       [](Z& p) { p.SetName(CStr("SOMMER")); }, listed, "nameInUse restore"},
      {"a stored plan as read", true, [](Z&) {}, listed,
       "linearIncrease splitEvenly plans newPlan charts print deletePlan"},
      {"a stored plan renamed in case only", true, [](Z& p) { p.SetName(CStr("FRÜHJAHR")); },
       listed, "linearIncrease splitEvenly charts print restore deletePlan save"},
      {"a stored plan taking another plan's name", true, [](Z& p) { p.SetName(CStr("Sommer")); },
       listed, "nameInUse linearIncrease splitEvenly restore deletePlan"},
      {"the appointments tab without a target", true, [](Z&) {}, {3, true, false, false, 1},
       "plans newPlan charts print deletePlan"},
      {"a marked month", true, [](Z&) {}, {3, true, false, true, 1},
       "editMonth plans newPlan charts print deletePlan"},
      {"chosen groups with one left to add", true,
       [](Z& p) {
         p.SetAlleGruppen(0);
         p.AddGruppe(3, CStr("Pflege"));
         p.AddGruppe(5, CStr("Farbe"));
       },
       {3, true, true, false, 1},
       "groupList addGroups removeGroups charts print restore deletePlan save"},
      {"chosen groups, none left to add", true,
       [](Z& p) {
         p.SetAlleGruppen(0);
         p.AddGruppe(3, CStr("Pflege"));
       },
       {1, true, false, false, 1}, "groupList charts print restore deletePlan save"},
      {"all groups with rows marked", true, [](Z&) {}, {3, true, true, false, 1},
       "plans newPlan charts print deletePlan"},
  };
  for (const Case& c : cases) {
    std::vector<Z> working = Working(c.stored ? fruehjahr : std::vector<Z>{});
    c.change(working[0]);
    const std::span<const Z> stored =
        c.stored ? std::span<const Z>(fruehjahr) : std::span<const Z>();
    EXPECT_EQ(Enabled(rules::ControlsFor(plans, {working, stored}, c.state, kToday)), c.enabled)
        << c.what;
  }
}

// An unchanged stored plan is not saved, a changed one asks first, a new
// one is saved at once; the answers lead on as the buttons say.
TEST(ZielPlanRules, TheSaveQuestionAndItsAnswers) {
  EXPECT_EQ(rules::FirstSaveStep(true, false), PlanSaveStep::kKeep);
  EXPECT_EQ(rules::FirstSaveStep(true, true), PlanSaveStep::kAsk);
  EXPECT_EQ(rules::FirstSaveStep(false, false), PlanSaveStep::kSave);
  EXPECT_EQ(rules::FirstSaveStep(false, true), PlanSaveStep::kSave);
  EXPECT_EQ(rules::AfterSaveQuestion(PromptAnswer::Yes), PlanSaveStep::kSave);
  EXPECT_EQ(rules::AfterSaveQuestion(PromptAnswer::No), PlanSaveStep::kDrop);
  EXPECT_EQ(rules::AfterSaveQuestion(PromptAnswer::Cancel), PlanSaveStep::kStay);
  EXPECT_EQ(rules::SaveQuestion(), CStr("Möchten Sie diese Zielplandaten jetzt speichern?"));
  EXPECT_EQ(rules::SaveCaption(), CStr("Zielplandaten speichern ..."));
  EXPECT_TRUE(rules::SavesDespiteMismatch(PromptAnswer::Ok));
  EXPECT_FALSE(rules::SavesDespiteMismatch(PromptAnswer::Cancel));
}

// The warning names the kinds whose target the months of the period miss,
// judged by the running sums of the period's last month.
TEST(ZielPlanRules, TheMismatchWarningNamesTheMissedKinds) {
  TestPlatform platform;
  std::vector<Z> months = Working(Quarter("Frühjahr"));
  months[0].SetTerminZiel(3);
  months[2].SetUmsatz(Z::kPlanSumme, 1000.00);
  months[2].SetAnzahl(Z::kTermine, Z::kPlanSumme, 3);
  months[3].SetUmsatz(Z::kPlanSumme, 5.0);  // beyond the period
  EXPECT_TRUE(rules::MismatchQuestion({months, {}}).IsEmpty());

  months[2].SetUmsatz(Z::kPlanSumme, 999.99);
  months[2].SetAnzahl(Z::kTermine, Z::kPlanSumme, 2);
  EXPECT_EQ(rules::MismatchQuestion({months, {}}),
            CStr("Folgende Monatsplanungen stimmen nicht mit der Zielsetzung überein:\n\n"
                 "- Umsatzplanung [€]\n- Terminplanung\n"
                 "\nWählen Sie \"Ok\" um die Zielplandaten trotzdem zu speichern.\n"
                 "Wählen Sie \"Abbrechen\" um den Speichervorgang abzubrechen."));
}

}  // namespace
