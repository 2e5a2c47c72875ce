#pragma once

#include <cstdint>

// A field value reduced to one number for sorting many records by it: a
// smaller code means an earlier value, in the field's own order. Codes that
// are equal mean equal values only when both are exact; otherwise the values
// themselves have to be compared. A field without such a number gives code 0,
// not exact, for every record, so that its values are always compared.
struct SortCode {
  std::uint64_t code = 0;
  bool exact = false;
};

// The two-word sort code of a text: fifteen folded bytes instead of seven,
// for texts that often share their first seven bytes (names). The same rules
// as for SortCode hold, with both words compared in turn.
struct WideSortCode {
  std::uint64_t code[2] = {0, 0};
  bool exact = false;
};
