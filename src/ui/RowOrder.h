#pragma once

#include <algorithm>
#include <limits>
#include <vector>

#include "records/RecordTemplates.h"

// Sorting a list's records through an index permutation: the order is found
// with the program's record sort (so a list sorts exactly as the document
// sorts), then the records are moved into it once. The permutation tells
// where each record went, so a list keeps its selected records without
// searching for them again.
namespace row_order {

// The first count records in use, clamped to the vector.
template <typename T>
int UsedCount(const std::vector<T>& rows, int count) {
  const auto size = std::min<std::size_t>(rows.size(), std::numeric_limits<int>::max());
  return std::clamp(count, 0, static_cast<int>(size));
}

// The order of the first count records under the keys: element i is the
// index of the record that belongs to row i.
template <typename T, typename Keys>
std::vector<int> SortedOrder(const std::vector<T>& rows, int count, const Keys& keys) {
  return SortedRecordOrder(rows, 0, UsedCount(rows, count) - 1, keys);
}

// Moves the records into the order, in place; records after the ordered
// ones stay.
template <typename T>
void ApplyOrder(std::vector<T>& rows, std::vector<int> order) {
  MoveRecordsIntoOrder(rows, 0, order);
}

// Where each index went: result[order[i]] = i.
inline std::vector<int> Inverse(const std::vector<int>& order) {
  std::vector<int> inverse(order.size(), -1);
  for (std::size_t i = 0; i < order.size(); ++i) {
    inverse[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
  }
  return inverse;
}

}  // namespace row_order
