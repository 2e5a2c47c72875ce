#pragma once

#include <functional>
#include <vector>

#include "database/set/CDatabaseSet.h"
#include "records/CZielPlan.h"

// Target plans for the planning tests, built month by month.
namespace plan_test {

using FillMonth = std::function<void(CZielPlan& month, int index)>;

// The months of a plan for all groups from the first of the month given,
// each with the plan-wide values, its month date and the status; fill sets
// each month's values.
inline std::vector<CZielPlan> PlanMonths(const char* name, int year, int month, int count,
                                         int status, const FillMonth& fill = {}) {
  const CDatum from(year, month, 1);
  const CDatum last = from.AddMonths(count - 1);
  const CDatum to(last.GetYear(), last.GetMonth(), last.GetDaysInMonth(), 23, 59, 59);
  std::vector<CZielPlan> months;
  for (int i = 0; i < count; ++i) {
    CZielPlan z;
    z.SetName(CStr(name));
    z.SetZeitraum(CDateWindow(from, to));
    z.SetStatus(status);
    z.SetMonat(from.AddMonths(i));
    if (fill) fill(z, i);
    months.push_back(z);
  }
  return months;
}

// Turnover planned and achieved by the month's index: plan (i + 1) × 100,
// actual (i + 1) × 50, with running sums.
inline void RisingUmsatz(CZielPlan& month, int i) {
  const double plan = (i + 1) * 100.0;
  const double ist = (i + 1) * 50.0;
  month.SetUmsatz(CZielPlan::kPlan, plan);
  month.SetUmsatz(CZielPlan::kIst, ist);
  month.SetUmsatz(CZielPlan::kPlanSumme, plan * (i + 2) / 2);
  month.SetUmsatz(CZielPlan::kIstSumme, ist * (i + 2) / 2);
}

inline void AddPlan(CDatabaseSet& set, const std::vector<CZielPlan>& months) {
  for (const CZielPlan& month : months) set.ZielPlaene.Insert(month);
}

}  // namespace plan_test
