#include "ZielPlanRules.h"

#include <algorithm>

#include "PlanTargets.h"
#include "database/slots/CZielPlanArray.h"

namespace ziel_plan_rules {

namespace {

// The stored month the name is compared with: the stored plan's first.
const CZielPlan* StoredFirst(const EditedPlan& plan) {
  return plan.IsStored() ? &plan.stored.front() : nullptr;
}

int WorkingCount(const EditedPlan& plan) {
  return std::min(MonthCount(plan.months.front()), static_cast<int>(plan.months.size()));
}

bool CanSave(const CZielPlanArray& plans, const EditedPlan& plan, bool valid, bool modified) {
  return plan_targets::CanSave(valid, modified, plan.IsStored(),
                               static_cast<int>(plan.stored.size()), WorkingCount(plan),
                               plans.GetCount());
}

}  // namespace

CStr PlanToOpen(const CZielPlanArray& plans, const CStr& asked) {
  if (!asked.IsEmpty()) return asked;
  for (int i = plans.GetCount() - 1; i >= 0; --i) {
    if (plans.At(i).GetStatus() == CZielPlan::kCurrent) return plans.At(i).GetName();
  }
  return CStr();
}

CZielPlan NewPlanMonth(const CDatum& today) { return CZielPlan(today); }

int MonthCount(const CZielPlan& first) {
  return std::clamp(first.GetMonthCount(), 1, CZielPlan::kMaxMonths);
}

bool IsModified(const EditedPlan& plan, const CDatum& today) {
  if (!plan.IsStored()) return !plan.months.front().IsEqual(NewPlanMonth(today));
  const int count = WorkingCount(plan);
  for (int i = 0; i < count; ++i) {
    const auto month = static_cast<std::size_t>(i);
    if (month >= plan.stored.size() || !plan.months[month].IsEqual(plan.stored[month])) {
      return true;
    }
  }
  return false;
}

bool IsNameFree(const CZielPlanArray& plans, const EditedPlan& plan) {
  return plan_targets::IsNameFree(plans, plan.months.front().GetName(), StoredFirst(plan));
}

PlanControls ControlsFor(const CZielPlanArray& plans, const EditedPlan& plan,
                         const PlanDialogState& state, const CDatum& today) {
  const CZielPlan& first = plan.months.front();
  const bool stored = plan.IsStored();
  const bool nameFree = IsNameFree(plans, plan);
  const bool valid = first.IsValid() && nameFree;
  const bool modified = IsModified(plan, today);
  const bool groups = !first.HasAlleGruppen();
  const bool hasTarget = first.GetTargetValue(state.kind) > 0;
  PlanControls controls;
  controls.nameInUse = !nameFree;
  controls.groupList = groups;
  controls.addGroups =
      groups && state.groupsStored > static_cast<int>(first.GetGruppenNummern().size());
  controls.removeGroups = groups && state.groupsMarked;
  controls.editMonth = state.monthMarked;
  controls.linearIncrease = hasTarget;
  controls.splitEvenly = hasTarget;
  controls.plans = !modified && state.planListed;
  controls.newPlan = !modified && stored && !plans.IsFull();
  controls.charts = valid && stored;
  controls.print = valid && stored;
  controls.restore = modified;
  controls.deletePlan = stored;
  controls.save = CanSave(plans, plan, valid, modified);
  return controls;
}

CStr SaveCaption() { return CStr("Zielplandaten speichern ..."); }

CStr SaveQuestion() { return CStr("Möchten Sie diese Zielplandaten jetzt speichern?"); }

PlanSaveStep FirstSaveStep(bool stored, bool modified) {
  if (!stored) return PlanSaveStep::kSave;
  return modified ? PlanSaveStep::kAsk : PlanSaveStep::kKeep;
}

PlanSaveStep AfterSaveQuestion(PromptAnswer answer) {
  if (answer == PromptAnswer::Cancel) return PlanSaveStep::kStay;
  if (answer == PromptAnswer::No) return PlanSaveStep::kDrop;
  return PlanSaveStep::kSave;
}

CStr MismatchQuestion(const EditedPlan& plan) {
  const CStr lines = plan_targets::MismatchLines(
      plan.months.front(), plan.months[static_cast<std::size_t>(WorkingCount(plan) - 1)]);
  if (lines.IsEmpty()) return CStr();
  return CStr("Folgende Monatsplanungen stimmen nicht mit der Zielsetzung überein:\n\n") + lines +
         CStr("\nWählen Sie \"Ok\" um die Zielplandaten trotzdem zu speichern.\n"
              "Wählen Sie \"Abbrechen\" um den Speichervorgang abzubrechen.");
}

bool SavesDespiteMismatch(PromptAnswer answer) { return answer == PromptAnswer::Ok; }

}  // namespace ziel_plan_rules
