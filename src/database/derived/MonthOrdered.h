#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <span>
#include <vector>

#include "records/CDatum.h"

// Items ordered by month, within a month by slot, with where each month's
// items start and the earliest and the latest of their dates, so that a
// period's months are found without a search and a month that lies wholly
// in a period is taken without testing its items. T has the month number
// (CDatum::GetMonthNumber) in `month` and the stored value of a valid date
// in `date`.
template <typename T>
class MonthOrdered {
 public:
  // Where each month's items start (one entry more than months: the end of
  // the last) and the earliest and the latest of their dates, from the month
  // number first on. A month without items has no dates.
  struct Months {
    int first = 0;
    std::vector<std::size_t> starts;
    std::vector<double> earliest;
    std::vector<double> latest;
  };

  MonthOrdered() = default;
  // Takes count items ordered by month. The items are not value-initialised:
  // every one must have been written.
  MonthOrdered(std::unique_ptr<T[]> items, std::size_t count)
      : items_(std::move(items)), count_(count), months_(IndexMonths(Items())) {}
  // The same with their months already indexed.
  MonthOrdered(std::unique_ptr<T[]> items, std::size_t count, Months months)
      : items_(std::move(items)), count_(count), months_(std::move(months)) {}

  // A stored date value of an item, as a date again.
  static CDatum DateOf(double value) {
    CDatum date;
    date.SetRaw(CDatum::kValid, value);
    return date;
  }

  // Widens [earliest, latest] to hold the date value. Values from 0 on run
  // forwards as the dates do (a value just below 0 is a time of 30 December
  // 1899 too).
  static void Widen(double& earliest, double& latest, double value) {
    if (value >= 0.0 && earliest >= 0.0 && latest >= 0.0) {
      earliest = std::min(earliest, value);
      latest = std::max(latest, value);
      return;
    }
    const CDatum date = DateOf(value);
    if (date < DateOf(earliest)) earliest = value;
    if (DateOf(latest) < date) latest = value;
  }

  std::span<const T> Items() const { return {items_.get(), count_}; }
  // The months the items span: from FirstMonth on, MonthCount of them.
  int FirstMonth() const { return months_.first; }
  int MonthCount() const {
    return months_.starts.empty() ? 0 : static_cast<int>(months_.starts.size()) - 1;
  }

  // The items of that month number; empty for a month outside the items'.
  std::span<const T> OfMonth(int month) const {
    if (month < FirstMonth() || month - FirstMonth() >= MonthCount()) return {};
    const auto m = static_cast<std::size_t>(month - FirstMonth());
    return Items().subspan(months_.starts[m], months_.starts[m + 1] - months_.starts[m]);
  }

  // Whether all items of that month have dates within [from, to], as
  // CDatum::IsInWindow tests them; true for a month without items.
  bool AllWithin(int month, const CDatum& from, const CDatum& to) const {
    if (OfMonth(month).empty()) return true;
    const auto m = static_cast<std::size_t>(month - FirstMonth());
    return DateOf(months_.earliest[m]).IsInWindow(from, to, false) &&
           DateOf(months_.latest[m]).IsInWindow(from, to, false);
  }

 private:
  static Months IndexMonths(std::span<const T> items) {
    Months months;
    if (items.empty()) return months;
    months.first = items.front().month;
    const auto count = static_cast<std::size_t>(items.back().month - months.first) + 1;
    months.starts.assign(count + 1, 0);
    months.earliest.assign(count, 0.0);
    months.latest.assign(count, 0.0);
    for (const T& item : items) {
      const auto m = static_cast<std::size_t>(item.month - months.first);
      if (months.starts[m + 1]++ == 0) {
        months.earliest[m] = months.latest[m] = item.date;
      } else {
        Widen(months.earliest[m], months.latest[m], item.date);
      }
    }
    std::partial_sum(months.starts.begin(), months.starts.end(), months.starts.begin());
    return months;
  }

  std::unique_ptr<T[]> items_;
  std::size_t count_ = 0;
  Months months_;
};
