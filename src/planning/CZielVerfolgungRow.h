#pragma once

#include <array>
#include <vector>

#include "records/CDatum.h"
#include "text/CStr.h"
#include "records/CZielPlan.h"

class CZielPlanArray;

// How one current plan stands today: for each planning kind the plan
// value interpolated to today (in the month and over the plan so far), the
// shortfall against it and the deviation in percent, and the differences to
// the full month plan and to the plan's target. Computed once from the
// stored plan months, whose actual values are current after every load and
// save.
struct CZielVerfolgungRow {
  struct Kind {
    double planWert = 0.0;
    double planSumme = 0.0;
    double fehlbetrag = 0.0;
    double fehlbetragSumme = 0.0;
    // Whole numbers for the count kinds.
    double differenz = 0.0;
    double differenzSumme = 0.0;
    // Percent above (positive) or below the interpolated plan; the marker
    // 1.7e308 less 100 without a plan value to compare with.
    double abweichung = 0.0;
    double abweichungSumme = 0.0;
  };

  CStr name;
  CDatum monat;
  CDatum von;
  CDatum bis;
  // Today included.
  int tageMonat = 0;
  int tageZeitraum = 0;
  std::array<Kind, CZielPlan::kKindCount> kinds{};

  // The rows of every plan in the database order whose first month has the
  // status current and whose months (within its run) hold today.
  static std::vector<CZielVerfolgungRow> BuildAll(const CZielPlanArray& plans,
                                                  const CDatum& today);
  // The row of the plan's months at today's month index e.
  static CZielVerfolgungRow FromPlan(const CZielPlan* months, int count, int e,
                                     const CDatum& today);
};
