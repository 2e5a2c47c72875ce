#pragma once

#include <array>
#include <optional>

#include "records/CDatFilter.h"
#include "records/RecordType.h"

class CDatabaseSet;

// The counts over whole databases that the commands' enable rules need: the
// number of rows each list would have under the data filter, and the number
// of target-plan records marked as the current plan. Each is counted once,
// when a rule first asks for it after the data or the data filter changed,
// never on every update of the menus nor on a switch to another list. The
// list counts hold for the data filter they were taken under: under another
// one they are taken again.
class CommandCounts {
 public:
  // The databases of the flags changed: what is made of them is counted again.
  void Invalidate(int flags);

  // The rows the list of the kind would have under the data filter; 0 for a
  // kind outside 0..9.
  int ListCount(const CDatabaseSet& set, int kind) const;
  // The target-plan records whose status has the "current plan" bit.
  int CurrentPlanCount(const CDatabaseSet& set) const;

 private:
  static constexpr int kUnknown = -1;

  // Drops the list counts when the set's data filter is not the one they
  // were taken under.
  void FollowFilter(const CDatabaseSet& set) const;

  mutable std::array<int, kRecordTypeCount> listCounts_ = Unknown();
  mutable std::optional<CDatFilter> filter_;  // the filter the list counts hold for
  mutable int currentPlans_ = kUnknown;

  static constexpr std::array<int, kRecordTypeCount> Unknown() {
    std::array<int, kRecordTypeCount> counts{};
    counts.fill(kUnknown);
    return counts;
  }
};
