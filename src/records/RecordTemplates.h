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

namespace record_templates_detail {

// The quicksort of QuickSortRecords on rows lo..hi, which lie inside the
// vector: the middle record, copied, is the pivot; the smaller part is sorted
// by recursion and the larger one by the loop, so the stack stays O(log n)
// even for sorted input or many equal keys.
template <typename T, typename Keys>
void QuickSortRange(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  while (lo < hi) {
    const T pivot = rows[lo + (hi - lo) / 2];
    int i = lo;
    int j = hi;
    do {
      while (CompareByKeys(rows[i], pivot, keys) < 0 && i < hi) ++i;
      while (CompareByKeys(rows[j], pivot, keys) > 0 && j > lo) --j;
      if (i <= j) {
        if (i != j) SwapRecords(rows[i], rows[j]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - lo < hi - i) {
      if (lo < j) QuickSortRange(rows, lo, j, keys);
      lo = i;
    } else {
      if (i < hi) QuickSortRange(rows, i, hi, keys);
      hi = j;
    }
  }
}

// A record seen through its address: it compares as the record does, and
// copying or swapping it moves eight bytes instead of the record.
template <typename T>
struct RecordRef {
  const T* record;

  int CompareField(const RecordRef& other, int field) const {
    return record->CompareField(*other.record, field);
  }
};

// Moves every record rows[lo + order[k]] to rows[lo + k]. The permutation is
// followed cycle by cycle, so each record is moved once (plus one move per
// cycle through a held record) and no second array of records is needed.
// order is used up: placed positions are marked by order[k] == k.
template <typename T>
void MoveIntoOrder(std::vector<T>& rows, int lo, std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  for (int start = 0; start < n; ++start) {
    if (order[start] == start) continue;
    T held = std::move(rows[lo + start]);
    int to = start;
    for (int from = order[to]; from != start; from = order[to]) {
      rows[lo + to] = std::move(rows[lo + from]);
      order[to] = to;
      to = from;
    }
    rows[lo + to] = std::move(held);
    order[to] = to;
  }
}

}  // namespace record_templates_detail

// The order QuickSortRecords gives rows lo..hi, found without moving a
// record: element k is the index (from lo) of the record that belongs to
// row lo + k. lo and hi are clamped to the vector.
//
// The quicksort runs on references to the records, which compare as the
// records do. It does exactly what the sort of the records does, comparison
// for comparison and swap for swap, also among equal keys: the sort of the
// records copies the middle record as its pivot, so the pivot keeps its value
// while records are swapped past it; here the pivot is a copy of the middle
// reference, and the records it points to never move while the references
// are sorted, so it too keeps its value. Every reference at position k
// points to the record the sort of the records holds at k (both start
// alike and swap alike), so every comparison has the same result.
template <typename T, typename Keys>
std::vector<int> SortedRecordOrder(const std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  lo = std::max(lo, 0);
  hi = std::min(hi, record_templates_detail::SizeOf(rows) - 1);
  std::vector<record_templates_detail::RecordRef<T>> refs;
  refs.reserve(static_cast<std::size_t>(std::max(hi - lo + 1, 0)));
  for (int i = lo; i <= hi; ++i) refs.push_back({&rows[static_cast<std::size_t>(i)]});
  record_templates_detail::QuickSortRange(refs, 0, static_cast<int>(refs.size()) - 1, keys);
  std::vector<int> order;
  order.reserve(refs.size());
  for (const auto& ref : refs) order.push_back(static_cast<int>(ref.record - &rows[static_cast<std::size_t>(lo)]));
  return order;
}

// How QuickSortRecords sorts: by swapping the records themselves, or by
// sorting references to them and then moving each record once into its place.
enum class RecordSortPath { kDirect, kThroughRefs };

// Records from this size on are sorted through references. Swapping a large
// record costs more than a swap of references, but a comparison through a
// reference reaches a record anywhere in the array, while the direct sort
// reads its records side by side: on a million sales (280 bytes) or 90,000
// birthday rows (168 bytes) the references were up to 1.4 times slower, on
// 10,000 customers (1136 bytes) 2.5 times faster and on 90,000 still 1.7
// times. The records of 312 bytes and more (children, products, plans,
// customers) were faster through references on every size measured.
inline constexpr std::size_t kSortThroughRefsFromBytes = 300;

template <typename T>
constexpr RecordSortPath DefaultRecordSortPath() {
  return sizeof(T) >= kSortThroughRefsFromBytes ? RecordSortPath::kThroughRefs : RecordSortPath::kDirect;
}

// QuickSortRecords along the given path; both give the same order. The path
// is a parameter for the tests and benchmarks that compare them.
template <typename T, typename Keys>
void QuickSortRecordsVia(RecordSortPath path, std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  lo = std::max(lo, 0);
  hi = std::min(hi, record_templates_detail::SizeOf(rows) - 1);
  if (lo >= hi) return;
  if (path == RecordSortPath::kDirect) {
    record_templates_detail::QuickSortRange(rows, lo, hi, keys);
    return;
  }
  std::vector<int> order = SortedRecordOrder(rows, lo, hi, keys);
  record_templates_detail::MoveIntoOrder(rows, lo, order);
}

// Sorts rows lo..hi in place by three keys: Keys has int key[3] (field
// numbers) and int dir[3] (+1 ascending, -1 descending). The pivot is the
// middle record; the sort is not stable. The smaller part is sorted by
// recursion and the larger one by the loop, so the stack stays O(log n) even
// for sorted input or many equal keys. Large records are sorted through
// references and then moved once into their order, with the same result.
template <typename T, typename Keys>
void QuickSortRecords(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  QuickSortRecordsVia(DefaultRecordSortPath<T>(), rows, lo, hi, keys);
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
