#pragma once

#include "text/CStr.h"

// One month of one planning kind in the planning charts: the month's plan
// and actual value and their running sums, and the month's label.
struct CPlanPoint {
  // The charts: 0 the month values, 1 the running sums.
  static constexpr int kMonthChart = 0;
  static constexpr int kSumChart = 1;

  double PlanWert = 0.0;
  double PlanSumme = 0.0;
  double IstWert = 0.0;
  double IstSumme = 0.0;
  // The month as "Jän. 2009".
  CStr Label;

  // The plan and actual value a chart shows.
  double Plan(int chart) const { return chart == kSumChart ? PlanSumme : PlanWert; }
  double Ist(int chart) const { return chart == kSumChart ? IstSumme : IstWert; }
};
