#pragma once

#include "records/CDateWindow.h"
#include "records/CDatum.h"

// The observation period BZR1 and the comparison period BZR2 of each mode:
//   0 the data range (both)          1 last full month / a year earlier
//   2 last full month / the month before
//   3 business year to date / a year earlier
//   4 business year to the last full month / a year earlier
//   5 the last twelve months to today / the twelve before
//   6 the twelve full months to the last full month / the twelve before
// Every period starts at 00:00:00 of its first day and ends at 23:59:59 of
// its last day.
namespace observation_periods {

inline constexpr int kModeCount = 7;

// The start of the business year that contains the date, for a business
// year beginning in month startMonth.
CDatum BusinessYearStart(const CDatum& date, int startMonth);

// Fills both periods for the mode; a mode outside 0..6 leaves them unchanged.
// today is a date; dataFrom/dataTo the data range (mode 0).
void Compute(int mode, const CDatum& today, int startMonth, const CDatum& dataFrom,
             const CDatum& dataTo, CDateWindow& bzr1, CDateWindow& bzr2);

// The day of the date at 00:00:00 and at 23:59:59.
CDatum StartOfDay(const CDatum& date);
CDatum EndOfDay(const CDatum& date);

}  // namespace observation_periods
