#pragma once

#include <array>
#include <vector>

#include "CPlanPoint.h"

class CDatum;

// The points of one planning kind, month by month, with the axis scale of
// each of the two charts (CPlanPoint::kMonthChart, kSumChart). A new series
// has no points, zero steps and zero maxima.
class CPlanSeries {
 public:
  static constexpr int kChartCount = 2;

  // Appends a month; note the order: the month's values before their sums.
  void AddPoint(double planWert, double istWert, double planSumme, double istSumme,
                const CDatum& monat);
  // Each chart's axis from the largest plan or actual value it shows
  // (CalcAxisScale).
  void ComputeScale();

  int GetCount() const { return static_cast<int>(points_.size()); }
  const CPlanPoint& GetAt(int index) const { return points_[static_cast<std::size_t>(index)]; }
  bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }

  int GetMinorStep(int chart) const { return minorStep_[Chart(chart)]; }
  int GetMajorStep(int chart) const { return majorStep_[Chart(chart)]; }
  double GetAxisMaximum(int chart) const { return axisMaximum_[Chart(chart)]; }

 private:
  static std::size_t Chart(int chart) { return chart == CPlanPoint::kSumChart ? 1 : 0; }

  std::vector<CPlanPoint> points_;
  std::array<int, kChartCount> minorStep_{};
  std::array<int, kChartCount> majorStep_{};
  std::array<double, kChartCount> axisMaximum_{};
};
