#pragma once

#include <vector>

// Filling the planned values of a plan's months from the target of one
// planning kind: evenly, or as a linear increase from a base value. The
// turnover is planned in cents (2 decimals), the three counts in whole
// numbers (0 decimals); the caller stores a count by truncation.
namespace plan_fillers {

// The decimals the values of a planning kind are planned in.
int KindDecimals(int kind);

// The target split over the months: each month gets the target divided by
// the months, rounded to the decimals; the units the rounding left over (or
// took too much) go one each to months 0, step, 2 × step, ... spread over the
// period, so that the months add up to the target. Empty for no months.
std::vector<double> SplitEvenly(double target, int months, int decimals);

// The target distributed from the base value upwards: month j gets the base
// plus (j + 1) shares of what lies above the bases. A month that would pass
// the maximum keeps the maximum, and its excess is spread over the months
// below it in the next pass; the passes end when nothing is left over or no
// month may grow. The maximum is first taken up to the next whole unit of
// the decimals (a cent, a whole count), so that capped months stay whole
// units and their sum can reach the target. What rounding leaves over goes
// to the highest month below the maximum, passing its excess on downwards;
// with every month at the maximum a shortfall is taken off the first month.
// Empty for no months.
std::vector<double> LinearIncrease(double target, int months, double base, double maximum,
                                   int decimals);

// The highest base value the linear increase takes: the average month
// (target / months) taken down to whole cents.
double HighestBase(double target, int months);
// The lowest maximum it takes: the average month taken up to whole cents.
double LowestMaximum(double target, int months);

}  // namespace plan_fillers
