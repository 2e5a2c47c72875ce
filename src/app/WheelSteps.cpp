#include "WheelSteps.h"

int WheelSteps::Add(int delta, int rowsPerNotch) {
  pending_ += static_cast<long long>(delta) * rowsPerNotch;
  const long long rows = pending_ / kNotch;
  pending_ -= rows * kNotch;
  return static_cast<int>(rows);
}
