#include "CPlanSeries.h"

#include <algorithm>

#include "records/CDatum.h"
#include "ui/AxisScale.h"

void CPlanSeries::AddPoint(double planWert, double istWert, double planSumme, double istSumme,
                           const CDatum& monat) {
  CPlanPoint point;
  point.PlanWert = planWert;
  point.PlanSumme = planSumme;
  point.IstWert = istWert;
  point.IstSumme = istSumme;
  point.Label = monat.Format("%b. %Y");
  points_.push_back(point);
}

void CPlanSeries::ComputeScale() {
  for (int chart = 0; chart < kChartCount; ++chart) {
    double maximum = 0.0;
    for (const CPlanPoint& point : points_) {
      maximum = std::max({maximum, point.Plan(chart), point.Ist(chart)});
    }
    const std::size_t c = Chart(chart);
    CalcAxisScale(maximum, majorStep_[c], minorStep_[c]);
    axisMaximum_[c] = maximum;
  }
}
