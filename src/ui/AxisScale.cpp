#include "AxisScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

void CalcAxisScale(double& maximum, int& major, int& minor) {
  const double value = std::isnan(maximum) ? 0.0 : std::clamp(maximum, 0.0, kAxisScaleLimit);
  const auto whole = static_cast<std::int64_t>(std::trunc(value));
  const auto digits = static_cast<int>(std::to_string(whole).size());
  std::int64_t m = 1;
  for (int i = 1; i < digits; ++i) m *= 10;

  std::int64_t step = static_cast<std::int64_t>(std::trunc(value / static_cast<double>(m))) * m / 10;
  std::int64_t chosen = m;
  for (const std::int64_t candidate : {m * 10 / 100, m * 25 / 100, m * 50 / 100}) {
    if (candidate >= step) {
      chosen = candidate;
      break;
    }
  }
  step = std::max<std::int64_t>(chosen, 5);
  const std::int64_t small = step / 5;
  std::int64_t top =
      (static_cast<std::int64_t>(std::trunc(value / static_cast<double>(small))) + 2) * small;
  if (step > top) top = step;

  major = static_cast<int>(step);
  minor = static_cast<int>(small);
  maximum = static_cast<double>(top);
}
