#include "PlanFillers.h"

#include <cmath>
#include <cstdlib>

#include "records/CZielPlan.h"
#include "records/Rounding.h"

namespace plan_fillers {

namespace {

double UnitOf(int decimals) { return std::pow(10.0, -decimals); }

// The average month in cents, rounded to six decimals first (the step Round
// takes) so that a whole number of cents that binary floating point holds
// slightly off is not taken down or up by one.
double AverageCents(double target, int months) {
  return months > 0 ? Round(target / months * 100.0, 6) : 0.0;
}

// The value taken up to the next whole unit of the decimals.
double UpToUnit(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::ceil(Round(value * scale, 6)) / scale;
}

// Adds the amount to the months below limit, month j by (j + 1) shares,
// highest month first; a month that passes the maximum is capped and the
// months still allowed to grow become one fewer. The excess over the caps.
double DistributePass(std::vector<double>& values, int& growing, double amount, double maximum,
                      int decimals) {
  const int limit = growing;
  const double shares = static_cast<double>(limit) * (limit + 1) / 2.0;
  const double increment = amount / shares;
  double excess = 0.0;
  for (int j = limit - 1; j >= 0; --j) {
    double& value = values[static_cast<std::size_t>(j)];
    value = Round(value + (j + 1) * increment, decimals);
    if (value > maximum) {
      excess += value - maximum;
      value = maximum;
      --growing;
    }
  }
  return excess;
}

// Adds the rounding remainder to the highest month still allowed to grow;
// what passes the maximum there goes on to the next lower month. With every
// month capped a shortfall is taken off the first month.
void PlaceRemainder(std::vector<double>& values, int growing, double remainder, double maximum) {
  if (remainder < 0 && growing == 0) {
    values.front() += remainder;
    return;
  }
  while (growing > 0 && remainder != 0.0) {
    --growing;
    double& value = values[static_cast<std::size_t>(growing)];
    value += remainder;
    if (value > maximum) {
      remainder = value - maximum;
      value = maximum;
    } else {
      remainder = 0.0;
    }
  }
}

}  // namespace

int KindDecimals(int kind) { return kind == CZielPlan::kUmsatz ? 2 : 0; }

std::vector<double> SplitEvenly(double target, int months, int decimals) {
  if (months <= 0) return {};
  const double unit = UnitOf(decimals);
  const double base = Round(target / months, decimals);
  const double remainder = Round(target - months * base, decimals);
  const double other = Round(base + (remainder < 0 ? -unit : unit), decimals);
  const int units = static_cast<int>(std::lround(std::fabs(remainder) / unit));
  const int step = units > 0 ? months / units : 1;
  const int limit = units * step;
  std::vector<double> values(static_cast<std::size_t>(months), base);
  for (int i = 0; i < months; ++i) {
    if (i % step == 0 && i < limit) values[static_cast<std::size_t>(i)] = other;
  }
  return values;
}

std::vector<double> LinearIncrease(double target, int months, double base, double maximum,
                                   int decimals) {
  if (months <= 0) return {};
  maximum = UpToUnit(maximum, decimals);
  std::vector<double> values(static_cast<std::size_t>(months), base);
  double amount = target - months * base;
  int growing = months;
  do {
    amount = DistributePass(values, growing, amount, maximum, decimals);
  } while (amount != 0.0 && growing > 0);
  double sum = 0.0;
  for (const double value : values) sum += value;
  PlaceRemainder(values, growing, Round(target - sum, decimals), maximum);
  return values;
}

double HighestBase(double target, int months) {
  return std::floor(AverageCents(target, months)) / 100.0;
}

double LowestMaximum(double target, int months) {
  return std::ceil(AverageCents(target, months)) / 100.0;
}

}  // namespace plan_fillers
