#include "PlanRun.h"

#include <algorithm>

#include "database/slots/CZielPlanArray.h"

namespace {

std::span<const CZielPlan> RecordsOf(const CZielPlanArray& plans) {
  return std::span<const CZielPlan>(plans.Block().data(),
                                    static_cast<std::size_t>(plans.GetCount()));
}

bool IsIndex(std::span<const CZielPlan> plans, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < plans.size();
}

const CZielPlan& At(std::span<const CZielPlan> plans, int index) {
  return plans[static_cast<std::size_t>(index)];
}

}  // namespace

int PlanRunLength(std::span<const CZielPlan> plans, int first) {
  if (!IsIndex(plans, first)) return 0;
  const CZielPlan& head = At(plans, first);
  const int wanted = std::clamp(head.GetMonthCount(), 1, CZielPlan::kMaxMonths);
  int length = 1;
  while (length < wanted && IsIndex(plans, first + length) &&
         At(plans, first + length).GetName().CompareEmptyLast(head.GetName()) == 0) {
    ++length;
  }
  return length;
}

int PlanRunLength(const CZielPlanArray& plans, int first) {
  return PlanRunLength(RecordsOf(plans), first);
}

int PlanRunEnd(std::span<const CZielPlan> plans, int first) {
  if (!IsIndex(plans, first)) return first;
  const CStr& name = At(plans, first).GetName();
  int end = first + 1;
  while (IsIndex(plans, end) && At(plans, end).GetName().CompareEmptyLast(name) == 0) ++end;
  return end;
}

int PlanRunEnd(const CZielPlanArray& plans, int first) { return PlanRunEnd(RecordsOf(plans), first); }
