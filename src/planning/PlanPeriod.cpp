#include "PlanPeriod.h"

#include "records/CZielPlan.h"
#include "records/GlobalConstants.h"

namespace plan_period {

CDatum LatestEnd(const CDatum& from) {
  const CDatum& last = GlobalConstants::Get().MaxDate;
  const CDatum end = from.AddMonths(CZielPlan::kMaxMonths - 1).LastOfMonth();
  return end.IsValid() && end < last ? end : last;
}

CDateWindow Normalise(const CDateWindow& period, const CDatum& today) {
  const CDatum from = (period.From.IsValid() ? period.From : today).FirstOfMonth();
  const CDatum latest = LatestEnd(from);
  CDatum to = period.To;
  if (!to.IsValid() || to < from) to = from;
  if (to > latest) to = latest;
  return CDateWindow(from, to.LastOfMonth());
}

}  // namespace plan_period
