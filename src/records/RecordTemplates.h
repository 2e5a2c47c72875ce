#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

// Templates shared by every record type: finding, sorting, removing and
// copying records in their arrays. A record type offers IsEqual(const T&),
// CompareField(const T&, int field) -> -1/0/1 and copy and assignment; the
// keyed lookups use the accessor they name.
//
// Arrays are std::vectors with a separate count of the records in use (the
// vector may hold spare records after them). Every count, index and range is
// clamped to the vector, so a wrong argument never reaches past its end.

namespace record_templates_detail {

template <typename T>
int SizeOf(const std::vector<T>& rows) {
  return static_cast<int>(std::min<std::size_t>(rows.size(), std::numeric_limits<int>::max()));
}

template <typename T>
int UsedCount(const std::vector<T>& rows, int count) {
  return std::clamp(count, 0, SizeOf(rows));
}

// The three-key comparison of the sort: the first key field that differs
// decides, its direction (+1 or -1) applied.
template <typename T, typename Keys>
int CompareByKeys(const T& x, const T& pivot, const Keys& keys) {
  for (int k = 0; k < 3; ++k) {
    const int c = x.CompareField(pivot, keys.key[k]) * keys.dir[k];
    if (c != 0) return c;
  }
  return 0;
}

// Binary search by an accessor in rows lo..hi; the index of a hit or -1.
template <typename T, typename Key, typename GetKey>
int BinarySearch(const std::vector<T>& rows, int count, Key wanted, int lo, int hi, GetKey getKey) {
  count = UsedCount(rows, count);
  if (count <= 0) return -1;
  lo = std::max(lo, 0);
  hi = std::min(hi, count - 1);
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const Key key = getKey(rows[mid]);
    if (key == wanted) return mid;
    if (key < wanted) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

}  // namespace record_templates_detail

// The index of the first of the count records that IsEqual the record, else -1.
template <typename T>
int FindRecord(const std::vector<T>& rows, int count, const T& record) {
  count = record_templates_detail::UsedCount(rows, count);
  for (int i = 0; i < count; ++i) {
    if (rows[i].IsEqual(record)) return i;
  }
  return -1;
}

template <typename T>
void SwapRecords(T& a, T& b) {
  T temporary = std::move(a);
  a = std::move(b);
  b = std::move(temporary);
}

// Sorts rows lo..hi in place by three keys: Keys has int key[3] (field
// numbers) and int dir[3] (+1 ascending, -1 descending). The pivot is the
// middle record; the sort is not stable. The smaller part is sorted by
// recursion and the larger one by the loop, so the stack stays O(log n) even
// for sorted input or many equal keys.
template <typename T, typename Keys>
void QuickSortRecords(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  lo = std::max(lo, 0);
  hi = std::min(hi, record_templates_detail::SizeOf(rows) - 1);
  while (lo < hi) {
    const T pivot = rows[lo + (hi - lo) / 2];
    int i = lo;
    int j = hi;
    do {
      while (record_templates_detail::CompareByKeys(rows[i], pivot, keys) < 0 && i < hi) ++i;
      while (record_templates_detail::CompareByKeys(rows[j], pivot, keys) > 0 && j > lo) --j;
      if (i <= j) {
        if (i != j) SwapRecords(rows[i], rows[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) QuickSortRecords(rows, lo, j, keys);
      lo = i;
    } else {
      if (i < hi) QuickSortRecords(rows, i, hi, keys);
      hi = j;
    }
  }
}

// Removes n records at index from the count in use: the records after them move
// up and count drops by n; the vector keeps its size (the records beyond the
// new count stay as they were). A range outside 0..count-1, or n < 1, changes
// nothing and gives false.
template <typename T>
bool RemoveRecordAt(std::vector<T>& rows, int& count, int index, int n) {
  const int used = record_templates_detail::UsedCount(rows, count);
  if (n < 1 || index < 0 || index > used - n) return false;
  std::move(rows.begin() + index + n, rows.begin() + used, rows.begin() + index);
  count = used - n;
  return true;
}

// The same for a vector whose size is its count: the vector shrinks by n.
template <typename T>
bool RemoveRecordAt(std::vector<T>& rows, int index, int n) {
  int count = static_cast<int>(rows.size());
  if (!RemoveRecordAt(rows, count, index, n)) return false;
  rows.resize(static_cast<std::size_t>(count));
  return true;
}

// A copy of record index; a default record when index is outside 0..count-1.
template <typename T>
T CopyRecordAt(const std::vector<T>& rows, int count, int index) {
  if (index < 0 || index >= record_templates_detail::UsedCount(rows, count)) return T();
  return rows[index];
}

// Binary search by customer number (GetKundenNr()) in rows lo..hi, sorted by
// it; on a hit the first row with that number. -1 when none has it.
template <typename T>
int FindFirstByKey(const std::vector<T>& rows, int count, int customerNumber, int lo, int hi) {
  int found = record_templates_detail::BinarySearch(rows, count, customerNumber, lo, hi,
                                                    [](const T& row) { return row.GetKundenNr(); });
  while (found > 0 && rows[found - 1].GetKundenNr() == customerNumber) --found;
  return found;
}

// Binary search by group number (GetGruppenNr()) in rows lo..hi, sorted by it.
// Group numbers are unique, so the row hit is the answer.
template <typename T>
int FindByShortKey(const std::vector<T>& rows, int count, short groupNumber, int lo, int hi) {
  return record_templates_detail::BinarySearch(rows, count, groupNumber, lo, hi,
                                               [](const T& row) { return static_cast<short>(row.GetGruppenNr()); });
}

// The number of records whose status flag (GetStatus()) shares a bit with the mask.
template <typename T>
int CountRecordsByStatus(const std::vector<T>& rows, int count, int statusMask) {
  count = record_templates_detail::UsedCount(rows, count);
  return static_cast<int>(std::count_if(rows.begin(), rows.begin() + count,
                                        [statusMask](const T& row) { return (row.GetStatus() & statusMask) != 0; }));
}

// low when value < low, high when value > high, else value.
inline double ClampDouble(const double& value, const double& low, const double& high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}
