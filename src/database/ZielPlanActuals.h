#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "records/CDatum.h"
#include "records/CZielPlan.h"

class CDatabaseSet;
class CTerminArray;

// The actual values of target plans from the sales, done appointments and
// customers, with the month and running differences and percentages.
namespace zielplan_actuals {

// Items ordered by month, within a month by slot. Not value-initialised:
// every item is written before it is read.
template <typename T>
struct MonthOrdered {
  std::unique_ptr<T[]> items;
  std::size_t count = 0;
  std::span<const T> Items() const { return {items.get(), count}; }
};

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
  // The items are taken only with a valid date; date is its stored value and
  // month its month number (CDatum::GetMonthNumber).
  struct Dated {
    double date;
    int month;
  };
  struct Sale {
    double date;
    double amount;
    int month;
    short gruppenNr;
  };
  struct Termin {
    double date;
    int month;
    int index;
  };

  void CountSales(std::span<CZielPlan> months, const std::vector<short>& gruppen) const;
  void CountTermine(std::span<CZielPlan> months, const std::vector<short>& gruppen) const;
  static void CountDates(std::span<CZielPlan> months, std::span<const Dated> dates, int kind);

  const CTerminArray& termine_;
  MonthOrdered<Sale> sales_;
  MonthOrdered<Termin> doneTermine_;
  MonthOrdered<Dated> kundeSeit_;
  MonthOrdered<Dated> partnerSeit_;
};

// Recomputes every plan of the set's target-plan database: each run of month
// records whose names compare equal (ignoring case) from its first record on.
void ComputeEveryPlan(CDatabaseSet& set);

}  // namespace zielplan_actuals
