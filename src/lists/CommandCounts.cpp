#include "CommandCounts.h"

#include "database/set/CDatabaseSet.h"
#include "records/CZielPlan.h"
#include "database/slots/DatabaseFlags.h"
#include "database/extraction/ListSources.h"
#include "database/slots/RecordKinds.h"

void CommandCounts::Invalidate(int flags) {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    if (list_sources::Touches(kind, flags)) listCounts_[static_cast<std::size_t>(kind)] = kUnknown;
  }
  if ((flags & kDbZielPlaene) != 0) currentPlans_ = kUnknown;
}

void CommandCounts::FollowFilter(const CDatabaseSet& set) const {
  if (filter_ == set.DatFilter) return;
  listCounts_ = Unknown();
  filter_ = set.DatFilter;
}

int CommandCounts::ListCount(const CDatabaseSet& set, int kind) const {
  if (!record_kinds::IsKind(kind)) return 0;
  FollowFilter(set);
  int& count = listCounts_[static_cast<std::size_t>(kind)];
  if (count == kUnknown) count = set.GetListCount(kind);
  return count;
}

int CommandCounts::CurrentPlanCount(const CDatabaseSet& set) const {
  if (currentPlans_ == kUnknown) currentPlans_ = set.ZielPlaene.CountByStatus(CZielPlan::kCurrent);
  return currentPlans_;
}
