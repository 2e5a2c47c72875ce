#include "PlanRun.h"

#include <algorithm>

#include "database/CZielPlanArray.h"

int PlanRunLength(const CZielPlanArray& plans, int first) {
  if (!plans.IsIndex(first)) return 0;
  const CZielPlan& head = plans.At(first);
  const int wanted = std::clamp(head.GetMonthCount(), 1, CZielPlan::kMaxMonths);
  int length = 1;
  while (length < wanted && plans.IsIndex(first + length) &&
         plans.At(first + length).GetName().CompareEmptyLast(head.GetName()) == 0) {
    ++length;
  }
  return length;
}

int PlanRunEnd(const CZielPlanArray& plans, int first) {
  if (!plans.IsIndex(first)) return first;
  const CStr& name = plans.At(first).GetName();
  int end = first + 1;
  while (plans.IsIndex(end) && plans.At(end).GetName().CompareEmptyLast(name) == 0) ++end;
  return end;
}
