#pragma once

#include <array>

#include "records/CDateWindow.h"
#include "records/CDatum.h"

class CDatabaseData;
class CZielPlan;

// The base values the linear increase of a plan offers: what one planning
// kind reached in six windows of whole months before today and before the
// plan, as a month's value or a month's average.
namespace base_candidates {

inline constexpr int kCount = 6;

// The windows, each from 00:00 of a first of month to 23:59:59 of a last of
// month: the month before today's month, the 12 and the n months before it;
// the month before the plan's first month, the 12 and the n months before it.
std::array<CDateWindow, kCount> Windows(const CDatum& today, const CDatum& planStart, int months);

// What the kind reached in each window, counted as the plan's actual values
// are (sales with units above 0 by their effective date and done
// appointments, both within the plan's groups; customers by the date they
// became customer or partner), in one pass over the records.
std::array<double, kCount> WindowSums(const CDatabaseData& set, const CZielPlan& plan, int kind,
                                      const std::array<CDateWindow, kCount>& windows);

// The candidates for the plan's first month and kind as of today: the sums
// of the windows, those of the 12 and the n months divided by 12 and n.
std::array<double, kCount> Candidates(const CDatabaseData& set, const CZielPlan& plan, int kind,
                                      const CDatum& today);

}  // namespace base_candidates
