#pragma once

#include <bitset>
#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "database/derived/MonthOrdered.h"
#include "records/CDatum.h"
#include "records/CZielPlan.h"

class CDatabaseData;
class CKunde;
class CKundeArray;
class CTerminArray;
class CUmsatzArray;

// The actual values of target plans from the sales, done appointments and
// customers, with the month and running differences and percentages.
namespace zielplan_actuals {

// The group numbers a plan covers, one bit per number.
using GruppenMask = std::bitset<65536>;

// What the plans count, gathered once from a database set and ordered by
// month, so that each plan reads only what lies in its months.
class Sources {
 public:
  // With months (ascending month numbers, CDatum::GetMonthNumber), only
  // what lies in those months is gathered, and Compute recounts only those
  // months of a plan; the running sums and shares of all its months follow.
  explicit Sources(const CDatabaseData& set, const std::vector<int>* months = nullptr);

  // Recomputes the plan whose first month is months[0]: its
  // CZielPlan::GetMonthCount months, as far as the span holds them. The
  // period, the all-groups flag and the group list are those of the first
  // month; today is the date the elapsed shares are taken at.
  void Compute(std::span<CZielPlan> months, const CDatum& today) const;

  // How many sales the plan whose first month is months[0] may read one by
  // one (those of its months): a measure of its work.
  std::size_t SalesOf(std::span<const CZielPlan> months) const;

 private:
  // The items are taken only with a valid date; date is its stored value and
  // month its month number (CDatum::GetMonthNumber). No member is
  // initialised: the gathering writes every item before it is read.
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

  void GatherSales(const CUmsatzArray& umsaetze);
  void GatherTermine(const CTerminArray& termine);
  void CollectTerminGruppen(const CTerminArray& termine);
  MonthOrdered<Dated> GatherKundenDates(const CKundeArray& kunden,
                                        const CDatum& (CKunde::*get)() const) const;
  // Whether the gatherings take an item of the month.
  bool Takes(int month) const;
  // Whether a sale's date may lie in the months gathered: a quick test
  // before its month is taken.
  bool MayTake(const CDatum& date) const;
  void FindBand();

  // The group numbers appointment index presents.
  std::span<const short> TerminGruppen(int index) const;

  void CountSales(std::span<CZielPlan> months, const GruppenMask& gruppen) const;
  void CountTermine(std::span<CZielPlan> months, const GruppenMask& gruppen) const;
  static void CountDates(std::span<CZielPlan> months, const MonthOrdered<Dated>& dates, int kind);

  const std::vector<int>* months_;  // the months gathered; null: all
  double low_ = -std::numeric_limits<double>::infinity();  // the dates' values that MayTake
  double high_ = std::numeric_limits<double>::infinity();
  MonthOrdered<Sale> sales_;
  // The turnover of all of each month's sales, added in slot order, for
  // each month of sales_.
  std::vector<double> monthUmsatz_;
  MonthOrdered<Termin> doneTermine_;
  // The group numbers of every appointment one after the other, in slot
  // order: those of appointment i from terminGruppenStart_[i] on, up to the
  // next one's start.
  std::vector<std::size_t> terminGruppenStart_;
  std::vector<short> terminGruppen_;
  MonthOrdered<Dated> kundeSeit_;
  MonthOrdered<Dated> partnerSeit_;
};

// Recomputes every plan of the set's target-plan database: each run of month
// records whose names compare equal (ignoring case) from its first record on;
// today is the date the elapsed shares are taken at. Writes nothing but the
// plans, and reads of the other databases only the sales, the appointments'
// states, dates and groups, and the customers' dates of their first purchase
// and partnership.
void ComputeEveryPlan(CDatabaseData& set, const CDatum& today);

// Recomputes the months given (ascending month numbers) of every plan and
// the running values of all its months: what ComputeEveryPlan gives when
// nothing that lies in other months changed since it last ran and today is
// the same.
void ComputeChangedMonths(CDatabaseData& set, const std::vector<int>& months,
                          const CDatum& today);

}  // namespace zielplan_actuals
