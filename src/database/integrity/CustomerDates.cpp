#include "database/integrity/CustomerDates.h"

#include <algorithm>
#include <bit>

namespace {

std::uint64_t ValueBits(const CDatum& date) { return std::bit_cast<std::uint64_t>(date.GetValue()); }

}  // namespace

std::optional<CustomerDates> CustomerDates::FromCustomerOrder(const std::vector<Stamp>& stamps) {
  const auto byCustomer = [](const Stamp& a, const Stamp& b) { return a.kundenNr < b.kundenNr; };
  if (!std::is_sorted(stamps.begin(), stamps.end(), byCustomer)) return std::nullopt;
  CustomerDates dates;
  if (stamps.empty()) return dates;
  dates.low_ = stamps.front().kundenNr;
  const std::int64_t span = std::int64_t{stamps.back().kundenNr} - dates.low_ + 1;
  if (span > kMaxSpan) return std::nullopt;
  dates.starts_.assign(static_cast<std::size_t>(span) + 1, 0);
  dates.values_.reserve(stamps.size());
  // starts_[n] counts the values of the numbers before n, filled as they come.
  std::size_t next = 0;
  for (const Stamp& stamp : stamps) {
    if (!stamp.date.IsValid()) continue;
    const auto at = static_cast<std::size_t>(stamp.kundenNr - dates.low_);
    for (; next <= at; ++next) dates.starts_[next] = static_cast<std::uint32_t>(dates.values_.size());
    dates.values_.push_back(ValueBits(stamp.date));
  }
  for (; next < dates.starts_.size(); ++next) {
    dates.starts_[next] = static_cast<std::uint32_t>(dates.values_.size());
  }
  return dates;
}

bool CustomerDates::Contains(int kundenNr, const CDatum& date) const {
  if (date.GetStatus() != CDatum::kValid) return false;
  const std::int64_t at = std::int64_t{kundenNr} - low_;
  if (at < 0 || at + 1 >= static_cast<std::int64_t>(starts_.size())) return false;
  const auto first = values_.begin() + starts_[static_cast<std::size_t>(at)];
  const auto last = values_.begin() + starts_[static_cast<std::size_t>(at) + 1];
  return std::find(first, last, ValueBits(date)) != last;
}
