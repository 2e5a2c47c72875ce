#pragma once

#include <span>
#include <vector>

#include "records/CDatum.h"
#include "records/CZielPlan.h"

class CDatabaseSet;
class CTerminArray;

// The actual values of target plans from the sales, done appointments and
// customers, with the month and running differences and percentages.
namespace zielplan_actuals {

// What the plans count, gathered once from a database set and ordered by
// month, so that each plan reads only what lies in its months. Holds a
// reference to the set's appointments; use it while the set is unchanged.
class Sources {
 public:
  explicit Sources(const CDatabaseSet& set);

  // Recomputes the plan whose first month is months[0]: its
  // CZielPlan::GetMonthCount months, as far as the span holds them. The
  // period, the all-groups flag and the group list are those of the first
  // month; today is the date the elapsed shares are taken at.
  void Compute(std::span<CZielPlan> months, const CDatum& today) const;

 private:
  // A date with its month number (year * 12 + month - 1).
  struct Dated {
    CDatum date;
    int month = 0;
  };
  struct Sale : Dated {
    double amount = 0;
    short gruppenNr = 0;
  };
  struct Termin : Dated {
    int index = 0;
  };

  void CountSales(std::span<CZielPlan> months, const std::vector<short>& gruppen) const;
  void CountTermine(std::span<CZielPlan> months, const std::vector<short>& gruppen) const;
  static void CountDates(std::span<CZielPlan> months, const std::vector<Dated>& dates, int kind);

  const CTerminArray& termine_;
  std::vector<Sale> sales_;
  std::vector<Termin> doneTermine_;
  std::vector<Dated> kundeSeit_;
  std::vector<Dated> partnerSeit_;
};

// Recomputes every plan of the set's target-plan database: each run of month
// records whose names compare equal (ignoring case) from its first record on.
void ComputeEveryPlan(CDatabaseSet& set);

}  // namespace zielplan_actuals
