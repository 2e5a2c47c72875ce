#include "ZielVerfolgungRules.h"

#include <algorithm>

namespace ziel_verfolgung_rules {

namespace {

constexpr int kLowestTolerance = 1;
constexpr int kHighestTolerance = 25;

}  // namespace

ToleranceLevel LevelOf(double shortfall, double deviation, int tolerance) {
  if (shortfall == 0.0) return ToleranceLevel::kGreen;
  if (deviation > tolerance) return ToleranceLevel::kRed;
  if (deviation < -tolerance) return ToleranceLevel::kYellow;
  return ToleranceLevel::kGreen;
}

int ClampTolerance(int tolerance) {
  return std::clamp(tolerance, kLowestTolerance, kHighestTolerance);
}

}  // namespace ziel_verfolgung_rules
