#include "PerformanceTables.h"

#include <algorithm>

#include "database/derived/DerivedValues.h"
#include "database/set/CDatabaseSet.h"

namespace {

// The periods of both tables and how a date finds its row.
class PeriodGrid {
 public:
  PeriodGrid(const CDatum& start, const CDatum& end, int gjMonat)
      : start_(start),
        end_(end),
        gjMonat_(std::clamp(gjMonat, 1, 12)),
        startMonth_(start.GetMonthNumber()),
        startYear_(BusinessYearOf(startMonth_)) {}

  std::vector<CPerformanceRow> YearlyRows() const {
    const CDatum first = BusinessYearStart(start_);
    const int count = BusinessYearStart(end_).GetYear() - first.GetYear() + 1;
    std::vector<CPerformanceRow> rows(static_cast<std::size_t>(std::max(count, 1)));
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const int offset = 12 * static_cast<int>(k);
      rows[k].from = first.AddMonths(offset).FirstOfMonth();
      rows[k].to = first.AddMonths(offset + 11).LastOfMonth();
    }
    rows.front().from = start_;
    rows.back().to = end_;
    return rows;
  }

  std::vector<CPerformanceRow> MonthlyRows() const {
    const int count = MonthIndex(end_) + 1;
    std::vector<CPerformanceRow> rows(static_cast<std::size_t>(std::max(count, 1)));
    CDatum from = start_;
    for (CPerformanceRow& row : rows) {
      row.from = from;
      row.to = from.LastOfMonth();
      from = from.AddMonths(1).FirstOfMonth();
    }
    rows.back().to = end_;
    return rows;
  }

  // The rows of a date in both tables; -1 for a date outside the range.
  struct Rows {
    int year = -1;
    int month = -1;
  };
  Rows RowsOf(const CDatum& date) const {
    if (!date.IsValid() || date < start_ || end_ < date) return {};
    const int month = date.GetMonthNumber();
    return {BusinessYearOf(month) - startYear_, month - startMonth_};
  }

 private:
  int MonthIndex(const CDatum& date) const { return date.GetMonthNumber() - startMonth_; }
  // The business year of a month number (year * 12 + month - 1): the year
  // in which the business year begins.
  int BusinessYearOf(int monthNumber) const { return (monthNumber - (gjMonat_ - 1)) / 12; }
  // The 1st of month G of the date's business year.
  CDatum BusinessYearStart(const CDatum& date) const {
    const int year = date.GetMonth() < gjMonat_ ? date.GetYear() - 1 : date.GetYear();
    return CDatum(year, gjMonat_, 1);
  }

  CDatum start_;
  CDatum end_;
  int gjMonat_;
  int startMonth_;  // month number of the range start
  int startYear_;   // its business year
};

// A table being counted: its rows and the customer counted last in each.
class Accumulator {
 public:
  explicit Accumulator(std::vector<CPerformanceRow>& rows)
      : rows_(rows), lastCustomer_(rows.size(), 0) {}

  void AddSale(int index, const CUmsatz& sale) {
    if (!IsRow(index)) return;
    CPerformanceRow& row = rows_[static_cast<std::size_t>(index)];
    ++row.positions;
    row.turnover += sale.GetGesamtBetrag();
    int& last = lastCustomer_[static_cast<std::size_t>(index)];
    if (sale.GetKundenNr() != last) {
      ++row.customers;
      last = sale.GetKundenNr();
    }
  }

  void AddAppointment(int index, const CTermin& termin) {
    if (!IsRow(index)) return;
    CPerformanceRow& row = rows_[static_cast<std::size_t>(index)];
    ++row.appointments;
    row.appointmentTurnover += termin.GetUmsatz();
  }

 private:
  bool IsRow(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < rows_.size();
  }

  std::vector<CPerformanceRow>& rows_;
  std::vector<int> lastCustomer_;
};

}  // namespace

PerformanceTables BuildPerformanceTables(const CDatabaseSet& set) {
  CDatum start;
  CDatum end;
  set.GetDataDateRange(start, end);
  const PeriodGrid grid(start, end, set.GJMonat);
  PerformanceTables tables{grid.YearlyRows(), grid.MonthlyRows()};
  Accumulator yearly(tables.yearly);
  Accumulator monthly(tables.monthly);

  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& sale = set.Umsaetze.At(i);
    if (sale.GetEinheiten() <= 0) continue;
    const PeriodGrid::Rows rows = grid.RowsOf(GetEffectiveDate(sale));
    yearly.AddSale(rows.year, sale);
    monthly.AddSale(rows.month, sale);
  }
  for (int i = 0; i < set.Termine.GetCount(); ++i) {
    const CTermin& termin = set.Termine.At(i);
    if ((termin.GetStatus() & CTermin::kDone) == 0) continue;
    const PeriodGrid::Rows rows = grid.RowsOf(termin.GetDatum());
    yearly.AddAppointment(rows.year, termin);
    monthly.AddAppointment(rows.month, termin);
  }

  for (CPerformanceRow& row : tables.yearly) row.ComputeRatios();
  for (CPerformanceRow& row : tables.monthly) row.ComputeRatios();
  return tables;
}
