#include "PlanTargets.h"

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/CZielPlanArray.h"
#include "database/slots/DatabaseFlags.h"
#include "database/slots/DatabaseTables.h"
#include "records/GlobalConstants.h"
#include "records/Rounding.h"

namespace plan_targets {

bool TargetMet(const CZielPlan& first, const CZielPlan& last, int kind) {
  if (kind == CZielPlan::kUmsatz) {
    return first.GetUmsatzZiel() == last.GetUmsatz(CZielPlan::kPlanSumme);
  }
  return static_cast<int>(first.GetTargetValue(kind)) ==
         last.GetAnzahl(kind, CZielPlan::kPlanSumme);
}

CStr MismatchLines(const CZielPlan& first, const CZielPlan& last) {
  CStr lines;
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    if (TargetMet(first, last, kind)) continue;
    lines += CStr("- ") + GlobalConstants::Get().PlanningKinds[static_cast<std::size_t>(kind)] +
             CStr("\n");
  }
  return lines;
}

void SetPlanValues(std::vector<CZielPlan>& months, int kind, const std::vector<double>& values) {
  for (std::size_t i = 0; i < values.size() && i < months.size(); ++i) {
    if (kind == CZielPlan::kUmsatz) {
      months[i].SetUmsatz(CZielPlan::kPlan, values[i]);
    } else {
      months[i].SetAnzahl(kind, CZielPlan::kPlan, Truncate(values[i]));
    }
  }
}

bool IsNameFree(const CZielPlanArray& plans, const CStr& name, const CZielPlan* loaded) {
  if (loaded != nullptr && name.CompareEmptyLast(loaded->GetName()) == 0) return true;
  return plans.FindFirstByName(name) < 0;
}

bool CanSave(bool valid, bool modified, bool isStored, int storedCount, int count,
             int plansStored) {
  const long long after =
      static_cast<long long>(plansStored) - (isStored ? storedCount : 0) + count;
  return valid && (modified || !isStored) && after <= DatabaseCapacities[kZielPlan];
}

bool Store(CDatabaseSet& set, const CZielPlan* replaced, std::vector<CZielPlan>& months,
           int count) {
  CEditTransaction edit(set);
  int flags = 0;
  if (replaced != nullptr) flags |= set.DeleteZielPlan(*replaced, false);
  const CZielPlan& first = months.front();
  for (int i = 0; i < count; ++i) {
    CZielPlan& month = months[static_cast<std::size_t>(i)];
    if (i > 0) month.CopyPlanFields(first);
    month.SetMonat(first.GetZeitraum().From.AddMonths(i));
    flags |= set.InsertRecord(set.ZielPlaene, month, false, kDbZielPlaene);
  }
  set.SaveDatabases(flags);
  return edit.Commit();
}

}  // namespace plan_targets
