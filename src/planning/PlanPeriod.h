#pragma once

#include "records/CDateWindow.h"
#include "records/CDatum.h"

// The period of a target plan: 1 to 60 whole months.
namespace plan_period {

// The end (23:59:59 of the last day) of the 60th month counted from the
// month of from, at most the last date the program takes.
CDatum LatestEnd(const CDatum& from);

// The period brought into shape: from becomes the first day of its month
// (today's month when it is not a valid date); to becomes from when it lies
// before from (or is not valid), the latest end when it lies after that, and
// then the end of its month.
CDateWindow Normalise(const CDateWindow& period, const CDatum& today);

}  // namespace plan_period
