#pragma once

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
  MonthOrdered() = default;
  // Takes count items ordered by month. The items are not value-initialised:
  // every one must have been written.
  MonthOrdered(std::unique_ptr<T[]> items, std::size_t count)
      : items_(std::move(items)), count_(count) {
    IndexMonths();
  }

  // A stored date value of an item, as a date again.
  static CDatum DateOf(double value) {
    CDatum date;
    date.SetRaw(CDatum::kValid, value);
    return date;
  }

  std::span<const T> Items() const { return {items_.get(), count_}; }
  // The months the items span: from FirstMonth on, MonthCount of them.
  int FirstMonth() const { return firstMonth_; }
  int MonthCount() const { return starts_.empty() ? 0 : static_cast<int>(starts_.size()) - 1; }

  // The items of that month number; empty for a month outside the items'.
  std::span<const T> OfMonth(int month) const {
    if (month < firstMonth_ || month >= firstMonth_ + MonthCount()) return {};
    const auto m = static_cast<std::size_t>(month - firstMonth_);
    return Items().subspan(starts_[m], starts_[m + 1] - starts_[m]);
  }

  // Whether all items of that month have dates within [from, to], as
  // CDatum::IsInWindow tests them; true for a month without items.
  bool AllWithin(int month, const CDatum& from, const CDatum& to) const {
    if (OfMonth(month).empty()) return true;
    const auto m = static_cast<std::size_t>(month - firstMonth_);
    return DateOf(earliest_[m]).IsInWindow(from, to, false) &&
           DateOf(latest_[m]).IsInWindow(from, to, false);
  }

 private:
  void IndexMonths() {
    if (count_ == 0) return;
    firstMonth_ = items_[0].month;
    const auto months = static_cast<std::size_t>(items_[count_ - 1].month - firstMonth_) + 1;
    starts_.assign(months + 1, 0);
    for (const T& item : Items()) ++starts_[static_cast<std::size_t>(item.month - firstMonth_) + 1];
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    earliest_.assign(months, 0.0);
    latest_.assign(months, 0.0);
    for (std::size_t m = 0; m < months; ++m) {
      const std::span<const T> items = Items().subspan(starts_[m], starts_[m + 1] - starts_[m]);
      if (items.empty()) continue;
      CDatum earliest = DateOf(items.front().date);
      CDatum latest = earliest;
      for (const T& item : items.subspan(1)) {
        const CDatum date = DateOf(item.date);
        if (date < earliest) earliest = date;
        if (latest < date) latest = date;
      }
      earliest_[m] = earliest.GetValue();
      latest_[m] = latest.GetValue();
    }
  }

  std::unique_ptr<T[]> items_;
  std::size_t count_ = 0;
  int firstMonth_ = 0;
  std::vector<std::size_t> starts_;  // one more than months: the end of the last
  std::vector<double> earliest_;
  std::vector<double> latest_;
};
