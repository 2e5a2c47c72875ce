#pragma once

#include <utility>
#include <vector>

#include "DatabaseTables.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"

// One database in memory: a block of records of which the first `count` are
// in use, kept in the order of the slot's fixed sort keys. The block grows by
// 50 records when it is full and never shrinks; records past the count are
// spare and mean nothing.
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

  // The currency label the database is written under. It stays the label of
  // the file while its amounts have not been converted.
  const CStr& GetCurrencyLabel() const { return currencyLabel_; }
  void SetCurrencyLabel(const CStr& label) { currencyLabel_ = label; }

  const T& At(int index) const { return block_[static_cast<std::size_t>(index)]; }
  T& At(int index) { return block_[static_cast<std::size_t>(index)]; }
  bool IsIndex(int index) const { return index >= 0 && index < count_; }

  // The block and count as the record templates take them.
  std::vector<T>& Block() { return block_; }
  const std::vector<T>& Block() const { return block_; }
  int& Count() { return count_; }

  // Empties the slot and frees its block.
  void Clear() {
    std::vector<T>().swap(block_);
    count_ = 0;
    currencyLabel_ = CurrencyLabelOf(T::kRecordType);
  }

  // Takes over a block whose first `count` records are in use.
  void Adopt(std::vector<T>&& block, int count) {
    block_ = std::move(block);
    count_ = count < 0 ? 0 : (count > GetAllocated() ? GetAllocated() : count);
  }

  // Sorts the records in use by the slot's keys.
  void Sort() {
    if (count_ > 1) QuickSortRecords(block_, 0, count_ - 1, keys_);
  }

  // Appends a record, growing the block by 50 when it is full, and sorts.
  void Insert(const T& record) {
    if (count_ == GetAllocated()) block_.resize(block_.size() + kGrowBy);
    block_[static_cast<std::size_t>(count_)] = record;
    ++count_;
    Sort();
  }

 private:
  std::vector<T> block_;
  int count_ = 0;
  CSortKeys keys_;
  CStr currencyLabel_;
};
