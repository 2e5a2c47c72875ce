#pragma once

#include <array>
#include <vector>

#include "CTrendPoint.h"

class CPerformanceRow;

// The months of one performance indicator with their moving averages and
// the value axis of its chart. A new series has no points, zero steps and a
// zero maximum.
class CTrendSeries {
 public:
  // The months averaged, the new one included.
  static constexpr int kAverageMonths = 12;

  // Appends the month of the row with the value; its average covers it and
  // up to eleven months before.
  void AddPoint(double value, const CPerformanceRow& row);
  // The axis from the largest value (averages and negative values do not
  // raise it; CalcAxisScale).
  void ComputeScale();

  int GetCount() const { return static_cast<int>(points_.size()); }
  const CTrendPoint& GetAt(int index) const { return points_[static_cast<std::size_t>(index)]; }
  bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }
  int GetMinorStep() const { return minorStep_; }
  int GetMajorStep() const { return majorStep_; }
  double GetAxisMaximum() const { return axisMaximum_; }

 private:
  std::vector<CTrendPoint> points_;
  int minorStep_ = 0;
  int majorStep_ = 0;
  double axisMaximum_ = 0.0;
};

// The eight indicators of the trend charts in tab order, with the currency
// suffix where they are money.
std::array<CStr, 8> TrendIndicatorNames();
// The value of the monthly row the indicator's series takes; 0 outside 0..7.
double TrendIndicatorValue(const CPerformanceRow& row, int indicator);
