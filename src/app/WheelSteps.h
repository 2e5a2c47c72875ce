#pragma once

// Turns wheel movements into whole rows. A notch of the wheel (120 units)
// scrolls the given number of rows; the smaller steps of a touchpad add up
// until they make a row, and what is left over is kept for the next step.
class WheelSteps {
 public:
  static constexpr int kNotch = 120;

  // The rows to scroll up (negative: down) for a wheel movement of delta
  // units (positive: away from the user) at rowsPerNotch.
  int Add(int delta, int rowsPerNotch);

 private:
  long long pending_ = 0;  // units x rows per notch, less than one row's worth
};
