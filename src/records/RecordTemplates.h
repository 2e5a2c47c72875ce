#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "CodeRanks.h"
#include "PackedKeyLayout.h"
#include "RecordFields.h"
#include "SortThreads.h"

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

// One step of the quicksort on rows lo..hi (lo < hi): the middle record,
// copied, is the pivot. Gives {i, j}: the rows lo..j and i..hi are left to
// sort, those between them are in their places.
template <typename T, typename Keys>
std::pair<int, int> PartitionRange(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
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
  return {i, j};
}

// The quicksort of QuickSortRecords on rows lo..hi, which lie inside the
// vector: the smaller part is sorted by recursion and the larger one by the
// loop, so the stack stays O(log n) even for sorted input or many equal keys.
template <typename T, typename Keys>
void QuickSortRange(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  while (lo < hi) {
    const auto [i, j] = PartitionRange(rows, lo, hi, keys);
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

// A record seen through its index, with the sort codes of its three key
// fields beside it: one word per key, two for a text key whose texts often
// outgrow one word. The codes of a descending key are stored inverted, so
// that every code compares ascending. Most comparisons are decided by the
// codes, without reaching the record; only equal codes that are not both
// exact go on to the record's own comparison. Either way the result has the
// sign of the record's.
template <int W0, int W1, int W2>
struct CodedRecordRef {
  static constexpr int kWords[3] = {W0, W1, W2};
  static constexpr int kFirstWord[3] = {0, W0, W0 + W1};

  std::uint64_t code[W0 + W1 + W2];
  std::uint32_t index;  // from the first record sorted
  std::uint32_t exact;  // bit k: the codes of key k are exact
};

// The keys of a sort of coded references, with the records they index.
template <typename T, typename Keys>
struct CodedKeys {
  const T* first;
  const Keys& keys;
};

template <int W0, int W1, int W2, typename T, typename Keys>
int CompareByKeys(const CodedRecordRef<W0, W1, W2>& x, const CodedRecordRef<W0, W1, W2>& pivot,
                  const CodedKeys<T, Keys>& coded) {
  using Ref = CodedRecordRef<W0, W1, W2>;
  for (int k = 0; k < 3; ++k) {
    for (int w = Ref::kFirstWord[k]; w < Ref::kFirstWord[k] + Ref::kWords[k]; ++w) {
      if (x.code[w] != pivot.code[w]) return x.code[w] < pivot.code[w] ? -1 : 1;
    }
    if ((x.exact & pivot.exact & (1U << k)) == 0) {
      const int c = coded.first[x.index].CompareField(coded.first[pivot.index], coded.keys.key[k]) *
                    coded.keys.dir[k];
      if (c != 0) return c;
    }
  }
  return 0;
}

// Whether a key orders any records: one without a direction, or on the row
// column or a field the record type does not have, finds every record equal.
template <typename T, typename Keys>
bool KeyOrders(const Keys& keys, int k) {
  return keys.dir[k] != 0 && record_fields::Find<T>(keys.key[k]) != nullptr;
}

// The reference to a record with the codes of its keys. A key that orders
// nothing has codes 0 and exact, so that it never reaches the records.
template <typename Ref, typename T, typename Keys>
Ref CodedRefOf(const T& record, std::uint32_t index, const Keys& keys) {
  Ref ref{};
  ref.index = index;
  for (int k = 0; k < 3; ++k) {
    std::uint64_t* code = ref.code + Ref::kFirstWord[k];
    bool exact = true;
    const bool orders = KeyOrders<T>(keys, k);
    if (orders && Ref::kWords[k] == 1) {
      const SortCode sortCode = SortCodeOf(record, keys.key[k]);
      code[0] = sortCode.code;
      exact = sortCode.exact;
    } else if (orders) {
      const WideSortCode sortCode = WideSortCodeOf(record, keys.key[k]);
      code[0] = sortCode.code[0];
      code[1] = sortCode.code[1];
      exact = sortCode.exact;
    }
    if (keys.dir[k] < 0) {
      for (int w = 0; w < Ref::kWords[k]; ++w) code[w] = ~code[w];
    }
    if (exact) ref.exact |= 1U << k;
  }
  return ref;
}

// A record seen through the packed number of its keys' exact codes, with its
// index in the lowest bits (PackedKeyLayout): in one word or in two.
struct PackedRecordRef {
  std::uint64_t low;
};
struct WidePackedRecordRef {
  std::uint64_t high;
  std::uint64_t low;
};

// The bits of the low word that hold the keys.
struct PackedKeys {
  std::uint64_t keyMask;
};

inline int CompareWords(std::uint64_t a, std::uint64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

inline int CompareByKeys(const PackedRecordRef& x, const PackedRecordRef& pivot, const PackedKeys& keys) {
  return CompareWords(x.low & keys.keyMask, pivot.low & keys.keyMask);
}

inline int CompareByKeys(const WidePackedRecordRef& x, const WidePackedRecordRef& pivot, const PackedKeys& keys) {
  if (x.high != pivot.high) return CompareWords(x.high, pivot.high);
  return CompareWords(x.low & keys.keyMask, pivot.low & keys.keyMask);
}

// From this many rows a sort of packed numbers shares its work with other
// threads, where SortThreads lets it. Its rows are partitioned until no part
// holds more than a kSharedSortParts-th of them (at most kSharedSortRounds
// rounds), so that the parts, sorted by whichever thread is free, keep the
// threads busy even where a pivot splits unevenly.
inline constexpr int kSharedSortFrom = 65536;
inline constexpr int kSharedSortParts = 32;
inline constexpr int kSharedSortRounds = 12;

// QuickSortRange on all rows, its parts sorted side by side: each round takes
// the partition steps of the parts still too large in parallel, then every
// part is sorted, the largest first. A part is sorted by the same steps as on
// one thread and touches only its own rows, so the order, also of equal keys,
// is that of QuickSortRange.
template <typename T, typename Keys>
void QuickSortShared(std::vector<T>& rows, const Keys& keys) {
  const int n = SizeOf(rows);
  if (n < kSharedSortFrom || !SortThreads::Shared()) {
    QuickSortRange(rows, 0, n - 1, keys);
    return;
  }
  using Part = std::pair<int, int>;
  const int most = n / kSharedSortParts;
  std::vector<Part> parts;
  std::vector<Part> open{{0, n - 1}};
  for (int round = 0; round < kSharedSortRounds && !open.empty(); ++round) {
    std::vector<Part> halves(2 * open.size());
    SortThreads::Run(open.size(), [&](std::size_t p) {
      const auto [i, j] = PartitionRange(rows, open[p].first, open[p].second, keys);
      halves[2 * p] = {open[p].first, j};
      halves[2 * p + 1] = {i, open[p].second};
    });
    open.clear();
    for (const Part& half : halves) {
      if (half.first < half.second) (half.second - half.first >= most ? open : parts).push_back(half);
    }
  }
  parts.insert(parts.end(), open.begin(), open.end());
  std::sort(parts.begin(), parts.end(),
            [](const Part& a, const Part& b) { return a.second - a.first > b.second - b.first; });
  SortThreads::Run(parts.size(), [&](std::size_t p) {
    QuickSortRange(rows, parts[p].first, parts[p].second, keys);
  });
}

// The coded references sorted as packed numbers, the indexes read from them.
template <typename Packed>
void SortPackedAs(const std::vector<CodedRecordRef<1, 1, 1>>& refs, const PackedKeyLayout& layout,
                  std::vector<int>& indexes) {
  std::vector<Packed> packed;
  packed.reserve(refs.size());
  for (const CodedRecordRef<1, 1, 1>& ref : refs) {
    const PackedKeyLayout::Packed number = layout.Pack({ref.code[0], ref.code[1], ref.code[2]}, ref.index);
    if constexpr (std::is_same_v<Packed, PackedRecordRef>) {
      packed.push_back({number.low});
    } else {
      packed.push_back({number.high, number.low});
    }
  }
  QuickSortShared(packed, PackedKeys{~layout.IndexMask()});
  for (std::size_t k = 0; k < packed.size(); ++k) {
    indexes[k] = static_cast<int>(packed[k].low & layout.IndexMask());
  }
}

// Where every code of one-word references is exact and the keys fit into
// two words, the references are sorted as packed numbers: a number compares
// with the sign of the codes' comparison, and so of the records', and a
// sort of numbers of a quarter or half the size moves less memory. False
// where they do not fit; the indexes are then as they were.
inline bool SortIndexesPacked(const std::vector<CodedRecordRef<1, 1, 1>>& refs, std::vector<int>& indexes) {
  PackedKeyLayout layout;
  std::uint32_t maxIndex = 0;
  for (const CodedRecordRef<1, 1, 1>& ref : refs) {
    if (ref.exact != 0b111) return false;
    layout.Add({ref.code[0], ref.code[1], ref.code[2]});
    maxIndex = std::max(maxIndex, ref.index);
  }
  if (!layout.Fix(maxIndex)) return false;
  if (layout.FitsOneWord()) {
    SortPackedAs<PackedRecordRef>(refs, layout, indexes);
  } else {
    SortPackedAs<WidePackedRecordRef>(refs, layout, indexes);
  }
  return true;
}

// Where the members of a record's key fields lie, so that the bytes the
// codes are taken from can be asked for ahead of their use: the record's
// own, then a text key's bytes, which lie elsewhere and are found only
// through the record. Fields without a member of their own (field 0,
// computed fields) have no place.
template <typename T>
class KeyFieldPlaces {
 public:
  template <typename Keys>
  KeyFieldPlaces(const T& probe, const Keys& keys) {
    for (int k = 0; k < 3; ++k) {
      if (KeyOrders<T>(keys, k)) Add(probe, *record_fields::Find<T>(keys.key[k]));
    }
  }

  // Asks for the record's bytes that hold its keys.
  void FetchRecord(const T& record) const {
    for (int p = 0; p < count_; ++p) __builtin_prefetch(BytesOf(record) + places_[p].offset);
  }
  // Asks for the bytes of its text keys; the record's own bytes should be
  // there by then (FetchRecord some records before).
  void FetchTexts(const T& record) const {
    for (int p = 0; p < count_; ++p) {
      if (!places_[p].text) continue;
      const auto* text = reinterpret_cast<const CStr*>(BytesOf(record) + places_[p].offset);
      const char* bytes = reinterpret_cast<const char*>(&text->Bytes());
      __builtin_prefetch(bytes);
      __builtin_prefetch(bytes + sizeof(std::string) - 1);
    }
  }

 private:
  struct Place {
    std::ptrdiff_t offset = 0;
    bool text = false;
  };

  static const char* BytesOf(const T& record) { return reinterpret_cast<const char*>(&record); }

  void Add(const T& probe, const FieldDef<T>& def) {
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
            places_[count_].offset = reinterpret_cast<const char*>(&(probe.*member)) - BytesOf(probe);
            places_[count_].text = std::is_same_v<decltype(member), CStr T::*>;
            ++count_;
          }
        },
        def.member);
  }

  Place places_[3];
  int count_ = 0;
};

// How far ahead the pass that takes the codes asks for a record's bytes,
// and for its texts' bytes.
inline constexpr std::size_t kRecordsAhead = 16;
inline constexpr std::size_t kTextsAhead = 8;

// The coded references of the records at the indexes, in the indexes' order.
// The records (and their texts) lie anywhere in memory; once they outgrow the
// processor's caches, each would cost a wait for memory in turn, so the
// records some places ahead are asked for while one is coded.
template <typename Ref, typename T, typename Keys>
std::vector<Ref> CodedRefsOf(const T* first, const std::vector<int>& indexes, const Keys& keys) {
  std::vector<Ref> refs;
  refs.reserve(indexes.size());
  if (indexes.empty()) return refs;
  const KeyFieldPlaces<T> places(first[indexes.front()], keys);
  const std::size_t n = indexes.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kRecordsAhead < n) places.FetchRecord(first[indexes[k + kRecordsAhead]]);
    if (k + kTextsAhead < n) places.FetchTexts(first[indexes[k + kTextsAhead]]);
    const int i = indexes[k];
    refs.push_back(CodedRefOf<Ref>(first[i], static_cast<std::uint32_t>(i), keys));
  }
  return refs;
}

// Where every code of references with two-word keys is exact, each such
// key's codes are replaced by their ranks (CodeRanks) and the references
// sorted as one-word ones, packed where they fit: the ranks compare as the
// codes do, so the sort compares and swaps as it would on the codes. False
// where a code is not exact or the keys do not fit; the indexes are then as
// they were.
template <int W0, int W1, int W2>
bool SortIndexesRanked(const std::vector<CodedRecordRef<W0, W1, W2>>& refs, std::vector<int>& indexes) {
  using Ref = CodedRecordRef<W0, W1, W2>;
  std::array<CodeRanks, 3> ranks;
  for (const Ref& ref : refs) {
    if (ref.exact != 0b111) return false;
    for (int k = 0; k < 3; ++k) {
      const std::uint64_t* code = ref.code + Ref::kFirstWord[k];
      if (Ref::kWords[k] == 2) ranks[k].Add({code[0], code[1]});
    }
  }
  for (CodeRanks& rank : ranks) rank.Fix();
  std::vector<CodedRecordRef<1, 1, 1>> narrow;
  narrow.reserve(refs.size());
  for (const Ref& ref : refs) {
    CodedRecordRef<1, 1, 1> one{};
    for (int k = 0; k < 3; ++k) {
      const std::uint64_t* code = ref.code + Ref::kFirstWord[k];
      one.code[k] = Ref::kWords[k] == 2 ? ranks[k].RankOf({code[0], code[1]}) : code[0];
    }
    one.index = ref.index;
    one.exact = ref.exact;
    narrow.push_back(one);
  }
  return SortIndexesPacked(narrow, indexes);
}

// The indexes (from first) put in the order of their records, sorted as
// coded references of the given layout that start in the indexes' order.
template <typename Ref, typename T, typename Keys>
void SortIndexesCodedAs(const T* first, std::vector<int>& indexes, const Keys& keys) {
  std::vector<Ref> refs = CodedRefsOf<Ref>(first, indexes, keys);
  if constexpr (std::is_same_v<Ref, CodedRecordRef<1, 1, 1>>) {
    if (SortIndexesPacked(refs, indexes)) return;
  } else if constexpr (Ref::kWords[0] == 2) {
    // Where the first key takes one word, most comparisons end at it, and
    // ranking the other keys costs more than it saves.
    if (SortIndexesRanked(refs, indexes)) return;
  }
  QuickSortRange(refs, 0, static_cast<int>(refs.size()) - 1, CodedKeys<T, Keys>{first, keys});
  for (std::size_t k = 0; k < refs.size(); ++k) indexes[k] = static_cast<int>(refs[k].index);
}

// Whether a key takes two words: a text key of which some of a few records
// spread over the indexes hold texts longer than one word's code tells
// apart. Only the speed of the sort depends on the answer.
template <typename T>
bool TakesWideCodes(const T* first, const std::vector<int>& indexes, int field) {
  if (!HasWideSortCode<T>(field)) return false;
  constexpr std::size_t kProbes = 32;
  const std::size_t step = std::max<std::size_t>(indexes.size() / kProbes, 1);
  for (std::size_t k = 0; k < indexes.size(); k += step) {
    if (!SortCodeOf(first[indexes[k]], field).exact) return true;
  }
  return false;
}

// The indexes sorted as coded references, the words of each key chosen by
// what the records hold.
template <typename T, typename Keys>
void SortIndexesCoded(const T* first, std::vector<int>& indexes, const Keys& keys) {
  int wide = 0;
  for (int k = 0; k < 3; ++k) {
    if (KeyOrders<T>(keys, k) && TakesWideCodes(first, indexes, keys.key[k])) wide |= 1 << k;
  }
  switch (wide) {
    case 0: return SortIndexesCodedAs<CodedRecordRef<1, 1, 1>>(first, indexes, keys);
    case 1: return SortIndexesCodedAs<CodedRecordRef<2, 1, 1>>(first, indexes, keys);
    case 2: return SortIndexesCodedAs<CodedRecordRef<1, 2, 1>>(first, indexes, keys);
    case 3: return SortIndexesCodedAs<CodedRecordRef<2, 2, 1>>(first, indexes, keys);
    case 4: return SortIndexesCodedAs<CodedRecordRef<1, 1, 2>>(first, indexes, keys);
    case 5: return SortIndexesCodedAs<CodedRecordRef<2, 1, 2>>(first, indexes, keys);
    case 6: return SortIndexesCodedAs<CodedRecordRef<1, 2, 2>>(first, indexes, keys);
    default: return SortIndexesCodedAs<CodedRecordRef<2, 2, 2>>(first, indexes, keys);
  }
}

// The same through plain references.
template <typename T, typename Keys>
void SortIndexesReferenced(const T* first, std::vector<int>& indexes, const Keys& keys) {
  std::vector<RecordRef<T>> refs;
  refs.reserve(indexes.size());
  for (int i : indexes) refs.push_back({first + i});
  QuickSortRange(refs, 0, static_cast<int>(refs.size()) - 1, keys);
  for (std::size_t k = 0; k < refs.size(); ++k) indexes[k] = static_cast<int>(refs[k].record - first);
}

template <typename T, typename Keys>
void SortIndexes(const T* first, std::vector<int>& indexes, const Keys& keys) {
  if constexpr (requires { T::FieldDefs(); }) {
    // A record type that lists its fields compares them with CompareFieldOf,
    // whose order SortCodeOf keeps.
    SortIndexesCoded(first, indexes, keys);
  } else {
    SortIndexesReferenced(first, indexes, keys);
  }
}

// 0 .. n-1.
inline std::vector<int> FirstIndexes(int n) {
  std::vector<int> indexes(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) indexes[static_cast<std::size_t>(i)] = i;
  return indexes;
}

// Asks the processor to fetch the record's bytes ahead of their use.
template <typename T>
void PrefetchRecord(const T& record) {
  const auto* bytes = reinterpret_cast<const char*>(&record);
  for (std::size_t offset = 0; offset < sizeof(T); offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace record_templates_detail

// The order QuickSortRecords gives rows lo..hi, found without moving a
// record: element k is the index (from lo) of the record that belongs to
// row lo + k. lo and hi are clamped to the vector.
//
// The quicksort runs on references to the records (with the sort codes of
// their keys, where the records have them), which compare as the records do.
// It does exactly what the sort of the records does, comparison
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
  if (lo > hi) return {};
  std::vector<int> order = record_templates_detail::FirstIndexes(hi - lo + 1);
  record_templates_detail::SortIndexes(&rows[static_cast<std::size_t>(lo)], order, keys);
  return order;
}

// Sorts indexes of records of rows (each within the vector) into the order
// that QuickSortRecords gives a vector of copies of those records taken in
// the indexes' order: the records are compared where they lie and none is
// copied or moved. The same reasoning as for SortedRecordOrder holds.
template <typename T, typename Keys>
void SortRecordIndexes(const std::vector<T>& rows, std::vector<int>& indexes, const Keys& keys) {
  if (indexes.size() < 2) return;
  record_templates_detail::SortIndexes(rows.data(), indexes, keys);
}

// Moves every record rows[lo + order[k]] to rows[lo + k], in place; order (a
// permutation of 0..n-1 with lo + n within the vector, as SortedRecordOrder
// gives it) is used up: placed positions are marked by order[k] == k. The
// permutation is followed cycle by cycle, so each record is moved once (plus
// one move per cycle through a held record) and no second array of records
// is needed. The next record of the cycle is fetched while one is moved.
template <typename T>
void MoveRecordsIntoOrder(std::vector<T>& rows, int lo, std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  for (int start = 0; start < n; ++start) {
    if (order[start] == start) continue;
    T held = std::move(rows[lo + start]);
    int to = start;
    for (int from = order[to]; from != start; from = order[to]) {
      record_templates_detail::PrefetchRecord(rows[lo + order[from]]);
      rows[lo + to] = std::move(rows[lo + from]);
      order[to] = to;
      to = from;
    }
    rows[lo + to] = std::move(held);
    order[to] = to;
  }
}

// How QuickSortRecords sorts: by swapping the records themselves, or by
// sorting references to them and then moving each record once into its place.
enum class RecordSortPath { kDirect, kThroughRefs };

// Record types that list their fields are sorted through references that
// carry the sort codes of the three keys: most comparisons then read only
// the compact references. Sorted so, a million sales took half the time of
// the direct sort and 90,000 birthday rows a quarter, where references
// without codes had been up to 1.4 times slower.
//
// Other records from this size on are sorted through plain references.
// Swapping a large record costs more than a swap of references, but a
// comparison through a reference reaches a record anywhere in the array,
// while the direct sort reads its records side by side.
inline constexpr std::size_t kSortThroughRefsFromBytes = 300;

template <typename T>
constexpr RecordSortPath DefaultRecordSortPath() {
  if constexpr (requires { T::FieldDefs(); }) return RecordSortPath::kThroughRefs;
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
  MoveRecordsIntoOrder(rows, lo, order);
}

// Sorts rows lo..hi in place by three keys: Keys has int key[3] (field
// numbers) and int dir[3] (+1 ascending, -1 descending). The pivot is the
// middle record; the sort is not stable. The smaller part is sorted by
// recursion and the larger one by the loop, so the stack stays O(log n) even
// for sorted input or many equal keys. Records with sort codes, and large
// ones, are sorted through references and then moved once into their order,
// with the same result.
template <typename T, typename Keys>
void QuickSortRecords(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  QuickSortRecordsVia(DefaultRecordSortPath<T>(), rows, lo, hi, keys);
}

// The order SortedRecordOrder gives, with the records of equal keys in the
// order they had: each run of equal keys in that order has its indexes put
// in ascending order, at the cost of one pass that compares neighbours.
template <typename T, typename Keys>
std::vector<int> StableRecordOrder(const std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  std::vector<int> order = SortedRecordOrder(rows, lo, hi, keys);
  if (order.empty()) return order;
  const T* first = &rows[static_cast<std::size_t>(std::max(lo, 0))];
  const auto begin = order.begin();
  std::size_t run = 0;
  for (std::size_t k = 1; k <= order.size(); ++k) {
    if (k < order.size() &&
        record_templates_detail::CompareByKeys(first[order[k - 1]], first[order[k]], keys) == 0) {
      continue;
    }
    if (k - run > 1) std::sort(begin + static_cast<std::ptrdiff_t>(run), begin + static_cast<std::ptrdiff_t>(k));
    run = k;
  }
  return order;
}

// Sorts rows lo..hi in place by three keys as QuickSortRecords does, but
// stably: records with equal keys keep their order. A database sorted so
// after reading keeps the order its file stored, so a file read and written
// again without a change keeps its bytes.
template <typename T, typename Keys>
void StableSortRecords(std::vector<T>& rows, int lo, int hi, const Keys& keys) {
  lo = std::max(lo, 0);
  hi = std::min(hi, record_templates_detail::SizeOf(rows) - 1);
  if (lo >= hi) return;
  std::vector<int> order = StableRecordOrder(rows, lo, hi, keys);
  MoveRecordsIntoOrder(rows, lo, order);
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
