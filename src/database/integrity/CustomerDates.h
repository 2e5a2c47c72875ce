#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/CDatum.h"

// Valid dates as stored, per customer: whether a customer has a date stored
// exactly so (status valid, the value bit for bit). Two dates stored alike
// are the same date in every respect, so a hit answers any question about
// the date that was asked of the stored one. The dates come in ascending
// customer order and are found through a table indexed by the customer
// number, so a pass over records in customer order reads memory in order.
class CustomerDates {
 public:
  struct Stamp {
    int kundenNr;
    CDatum date;
  };

  // The widest span of customer numbers the table is made for.
  static constexpr std::int64_t kMaxSpan = std::int64_t{1} << 20;

  // The valid dates among the stamps; none when the customer numbers are not
  // ascending or span more than kMaxSpan numbers.
  static std::optional<CustomerDates> FromCustomerOrder(const std::vector<Stamp>& stamps);

  bool Contains(int kundenNr, const CDatum& date) const;

 private:
  CustomerDates() = default;

  std::int64_t low_ = 0;               // the lowest customer number
  std::vector<std::uint32_t> starts_;  // per number from low_: its first value; one more at the end
  std::vector<std::uint64_t> values_;  // the bits of the values, by customer
};
