#pragma once

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "database/slots/DatabaseTables.h"
#include "database/threads/ParallelChunks.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"

// One database in memory: a block of records of which the first `count` are
// in use, kept in the order of the slot's fixed sort keys. The block grows by
// 50 records when it is full and never shrinks; records past the count are
// spare and mean nothing.
//
// A record changed in place through At() keeps its sort keys; whoever
// changes them so calls Sort() or ForgetOrder() afterwards. The slot
// remembers when it found its records in strict key order, so that a record
// replaced or added between neighbours that still bracket it costs no pass
// over the others.
template <typename T>
class CRecordSlot {
 public:
  static constexpr int kGrowBy = 50;

  explicit CRecordSlot(const CSortKeys& keys)
      : keys_(keys), currencyLabel_(CurrencyLabelOf(T::kRecordType)) {}

  int GetCount() const { return count_; }
  int GetAllocated() const { return static_cast<int>(block_.size()); }
  const CSortKeys& GetSortKeys() const { return keys_; }
  bool IsEmpty() const { return count_ == 0; }
  // True when the database holds as many records as it may (its capacity),
  // so no new record may be added.
  bool IsFull() const { return count_ >= DatabaseCapacities[T::kRecordType]; }

  // A slot whose existing file could not be read: it is not written until a
  // later read succeeds, so the file stays for the user to recover.
  bool IsUnreadable() const { return unreadable_; }
  void SetUnreadable(bool unreadable) { unreadable_ = unreadable; }

  // The currency label the database is written under. It stays the label of
  // the file while its amounts have not been converted.
  const CStr& GetCurrencyLabel() const { return currencyLabel_; }
  void SetCurrencyLabel(const CStr& label) { currencyLabel_ = label; }

  // The factors the amounts of a file in another currency were converted
  // with when it was read; none when the file needed no conversion or the
  // user declined it.
  struct CurrencyFactors {
    double multiplier = 1.0;
    double divisor = 1.0;
  };
  const std::optional<CurrencyFactors>& GetLoadFactors() const { return loadFactors_; }
  void SetLoadFactors(const CurrencyFactors& factors) { loadFactors_ = factors; }

  // A slot whose last load failed (its file missing included) and that no
  // save has written since: its file does not hold what it holds.
  bool IsLoadFailed() const { return loadFailed_; }
  void SetLoadFailed(bool failed) { loadFailed_ = failed; }

  const T& At(int index) const { return block_[static_cast<std::size_t>(index)]; }
  T& At(int index) { return block_[static_cast<std::size_t>(index)]; }
  bool IsIndex(int index) const { return index >= 0 && index < count_; }

  // A number that changes whenever records may have moved to other indexes
  // or the number of records changed: whoever keeps indexes of the slot's
  // records can tell whether they still name the same records. Changing a
  // record in place through At() keeps it.
  unsigned GetLayoutStamp() const { return stamp_; }

  // The block and count as the record templates take them (given out for
  // changing, they may move records).
  std::vector<T>& Block() {
    ++stamp_;
    orderKnown_ = false;
    return block_;
  }
  const std::vector<T>& Block() const { return block_; }
  int& Count() {
    ++stamp_;
    orderKnown_ = false;
    return count_;
  }

  // After sort keys were changed in place: the order is checked again at
  // the next change.
  void ForgetOrder() { orderKnown_ = false; }

  // Empties the slot and frees its block; the label becomes the program's.
  void Clear() {
    ++stamp_;
    std::vector<T>().swap(block_);
    count_ = 0;
    orderKnown_ = true;
    currencyLabel_ = CurrencyLabelOf(T::kRecordType);
    loadFactors_.reset();
  }

  // Takes over a block whose first `count` records are in use.
  void Adopt(std::vector<T>&& block, int count) {
    ++stamp_;
    block_ = std::move(block);
    count_ = count < 0 ? 0 : (count > GetAllocated() ? GetAllocated() : count);
    orderKnown_ = false;
  }

  // Sorts the records in use by the slot's keys, stably: records with equal
  // keys keep their order, so a file read and written again keeps its bytes.
  //
  // Records in strict key order (no two with equal keys) have only one
  // sorted order, which every sort gives: they are left as they are, and a
  // single record out of place among them is moved to its place. Either
  // gives exactly what the sort gives, at the cost of one pass. The slot
  // keys are no floating-point fields, so their order is a strict weak one.
  void Sort() {
    ++stamp_;
    orderKnown_ = count_ <= 1 || IsInStrictOrder(-1);
    if (!orderKnown_) StableSortRecords(block_, 0, count_ - 1, keys_);
  }

  // Appends a record, growing the block by 50 when it is full, and sorts.
  void Insert(const T& record) {
    ++stamp_;
    if (count_ == GetAllocated()) block_.resize(block_.size() + kGrowBy);
    block_[static_cast<std::size_t>(count_)] = record;
    ++count_;
    SortAfterChangeAt(count_ - 1);
  }

  // Appends the records and sorts once: the cost of a whole batch is one
  // sort, not one pass over the slot per record.
  void InsertAll(const std::vector<T>& records) {
    if (records.empty()) return;
    ++stamp_;
    const std::size_t needed = static_cast<std::size_t>(count_) + records.size();
    if (needed > block_.size()) block_.resize(needed + kGrowBy);
    std::copy(records.begin(), records.end(), block_.begin() + count_);
    count_ = static_cast<int>(needed);
    Sort();
  }

  // Assigns the record over the one at index and sorts; false for an index
  // outside the records in use.
  bool ReplaceAt(int index, const T& record) {
    if (!IsIndex(index)) return false;
    ++stamp_;
    At(index) = record;
    SortAfterChangeAt(index);
    return true;
  }

  // Removes n records from index on; the later records move up (the rest
  // keeps its order).
  bool RemoveAt(int index, int n) {
    ++stamp_;
    return RemoveRecordAt(block_, count_, index, n);
  }

  // The number of records whose status shares a bit with the mask.
  int CountByStatus(int mask) const
    requires requires(const T& r) { r.GetStatus(); }
  {
    return CountRecordsByStatus(block_, count_, mask);
  }

  // ---- runs of one customer number (slots sorted by it first)

  // The first record of the run with that customer number; -1 when none.
  int FindFirstByKey(int key) const
    requires requires(const T& r) { r.GetKundenNr(); }
  {
    return ::FindFirstByKey(block_, count_, key, 0, count_ - 1);
  }

  // The length of that run; 0 when there is none.
  int CountRecordsByKey(int key) const
    requires requires(const T& r) { r.GetKundenNr(); }
  {
    const int first = FindFirstByKey(key);
    if (first < 0) return 0;
    int last = first;
    while (last + 1 < count_ && At(last + 1).GetKundenNr() == key) ++last;
    return last - first + 1;
  }

  // The first record of the record's run that equals it; -1 when none.
  int FindEqualRecord(const T& record) const
    requires requires(const T& r) { r.GetKundenNr(); }
  {
    const int first = FindFirstByKey(record.GetKundenNr());
    if (first < 0) return -1;
    for (int i = first; i < count_ && At(i).GetKundenNr() == record.GetKundenNr(); ++i) {
      if (At(i).IsEqual(record)) return i;
    }
    return -1;
  }

  // Gives every record of the old number's run the new number and sorts;
  // false when the run does not exist.
  bool RenumberKey(int oldKey, int newKey)
    requires requires(T& r) { r.SetKundenNr(0); }
  {
    const int first = FindFirstByKey(oldKey);
    if (first < 0) return false;
    const int n = CountRecordsByKey(oldKey);
    for (int i = first; i < first + n; ++i) At(i).SetKundenNr(newKey);
    Sort();
    return true;
  }

  // Removes the whole run of a customer number; false when it does not exist.
  bool DeleteAllWithKey(int key)
    requires requires(const T& r) { r.GetKundenNr(); }
  {
    const int first = FindFirstByKey(key);
    if (first < 0) return false;
    return RemoveAt(first, CountRecordsByKey(key));
  }

 private:
  int CompareKeys(const T& a, const T& b) const {
    return record_templates_detail::CompareByKeys(a, b, keys_);
  }

  // Whether the records in use but the one at skip (-1: none) are in strict
  // key order; the pairs are compared in parallel chunks.
  bool IsInStrictOrder(int skip) const {
    std::atomic<bool> ordered{true};
    parallel_chunks::ForEachChunk(
        static_cast<std::size_t>(count_), [&](std::size_t begin, std::size_t end) {
          for (auto i = static_cast<int>(begin); i < static_cast<int>(end); ++i) {
            if (i == skip) continue;
            const int previous = i - 1 == skip ? i - 2 : i - 1;
            if (previous >= 0 && CompareKeys(At(previous), At(i)) >= 0) {
              ordered.store(false);
              return;
            }
            if (!ordered.load(std::memory_order_relaxed)) return;
          }
        });
    return ordered.load();
  }

  // Whether the record at index lies strictly between its neighbours.
  bool IsBracketed(int index) const {
    return (index == 0 || CompareKeys(At(index - 1), At(index)) < 0) &&
           (index == count_ - 1 || CompareKeys(At(index), At(index + 1)) < 0);
  }

  // Sorts after the record at index changed: when the others are in strict
  // key order and none has the record's keys, the record is moved to its
  // place; otherwise the whole slot is sorted. Others known to be in strict
  // order are not checked again, and a record they still bracket stays.
  void SortAfterChangeAt(int index) {
    if (orderKnown_ && IsBracketed(index)) return;
    if (!orderKnown_ && !IsInStrictOrder(index)) {
      Sort();
      return;
    }
    // The others, in order, are the records in use without the one at index.
    const auto other = [&](int k) -> const T& { return At(k < index ? k : k + 1); };
    const T& record = At(index);
    int lo = 0;
    int hi = count_ - 1;  // the first other record after the record lies in lo..hi
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (CompareKeys(other(mid), record) < 0) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    if (lo < count_ - 1 && CompareKeys(other(lo), record) == 0) {
      Sort();
      return;
    }
    const auto begin = block_.begin();
    if (lo < index) std::rotate(begin + lo, begin + index, begin + index + 1);
    if (lo > index) std::rotate(begin + index, begin + index + 1, begin + lo + 1);
    orderKnown_ = true;
  }

  std::vector<T> block_;
  int count_ = 0;
  unsigned stamp_ = 0;
  // The records in use were found in strict key order, and no change since
  // broke it (empty: trivially).
  bool orderKnown_ = true;
  CSortKeys keys_;
  CStr currencyLabel_;
  std::optional<CurrencyFactors> loadFactors_;
  bool unreadable_ = false;
  bool loadFailed_ = false;
};
