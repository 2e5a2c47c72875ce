#pragma once

#include <algorithm>

// Small helpers the slot classes share for their queries.

// The records first..end-1 of a slot that share one customer number; empty
// (first == end) when the number has none.
struct KeyRun {
  int first = 0;
  int end = 0;
};

template <typename Slot>
KeyRun RunOfKey(const Slot& slot, int key) {
  const int first = slot.FindFirstByKey(key);
  if (first < 0) return {};
  return {first, first + slot.CountRecordsByKey(key)};
}

// The number of records in use for which the predicate holds.
template <typename Slot, typename Predicate>
int CountRecordsIf(const Slot& slot, Predicate predicate) {
  const auto begin = slot.Block().begin();
  return static_cast<int>(std::count_if(begin, begin + slot.GetCount(), predicate));
}
