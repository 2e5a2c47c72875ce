#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "CRowIterator.h"
#include "database/slots/CRecordSlot.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"

// The rows of a list of stored records: the indexes of the records in their
// database's slot, in the list's order. Building, sorting, searching, moving
// and removing rows copies no record; a row reads its record where the slot
// holds it.
//
// The indexes hold while the slot's layout stamp is the one they were taken
// at. A change that moves or removes records changes the stamp, and its
// notice has the list built anew (or marked stale until it is shown). Until
// then every row reads as an empty record, never as another record or
// beyond the slot. The records at the current row and at the end of the
// marked range are kept as copies (Keep), so that the rebuild finds them
// again by what they held, as it finds them among copied rows.
template <typename T>
class CRecordView {
 public:
  using value_type = T;

  // Reads the rows in order.
  using const_iterator = CRowIterator<CRecordView>;
  using iterator = const_iterator;

  CRecordView() = default;
  // The records of the slot at these indexes, in this order.
  CRecordView(const CRecordSlot<T>& slot, std::vector<int> indexes)
      : slot_(&slot),
        indexes_(std::move(indexes)),
        stamp_(slot.GetLayoutStamp()),
        inSlotOrder_(std::is_sorted(indexes_.begin(), indexes_.end())) {}

  std::size_t size() const { return indexes_.size(); }
  bool empty() const { return indexes_.empty(); }

  // The record of the row as the slot holds it; an empty record while the
  // indexes do not hold and for an index the slot does not use.
  const T& operator[](std::size_t row) const {
    const int index = IsInStep() ? indexes_[row] : -1;
    return slot_ != nullptr && slot_->IsIndex(index) ? slot_->At(index) : Empty();
  }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, static_cast<std::ptrdiff_t>(size())}; }

  // Whether the indexes still name the records they were taken for.
  bool IsInStep() const { return slot_ != nullptr && slot_->GetLayoutStamp() == stamp_; }
  // Takes the slot's layout as the one the indexes hold for: after changes
  // that left the records where they were (a save writes them out).
  void Resync() {
    if (slot_ != nullptr) stamp_ = slot_->GetLayoutStamp();
  }

  // The slot index of the record of the row; -1 outside the rows or while
  // the indexes do not hold.
  int SlotIndex(int row) const {
    if (!IsInStep() || row < 0 || row >= static_cast<int>(size())) return -1;
    return indexes_[static_cast<std::size_t>(row)];
  }

  // The indexes in row order, for moving and removing rows.
  std::vector<int>& Indexes() {
    ForgetOrder();
    return indexes_;
  }
  const std::vector<int>& Indexes() const { return indexes_; }

  // Where the indexes were taken: the slot and its layout then. An index
  // taken from one view names the same record in another view of the same
  // layout.
  struct Layout {
    const CRecordSlot<T>* slot = nullptr;
    unsigned stamp = 0;
    bool operator==(const Layout&) const = default;
  };
  Layout GetLayout() const { return {slot_, stamp_}; }

  // Puts the first count rows into the order QuickSortRecords gives copies
  // of their records; the records are compared where they lie.
  void Sort(int count, const CSortKeys& keys) {
    count = std::clamp(count, 0, static_cast<int>(size()));
    const bool fromSlotOrder = inSlotOrder_ && count == static_cast<int>(size());
    ForgetOrder();
    if (count < 2 || !IsInStep()) return;
    if (count == static_cast<int>(size())) {
      SortRecordIndexes(slot_->Block(), indexes_, keys);
      if (fromSlotOrder) sortedFromSlotOrder_ = keys;
      return;
    }
    std::vector<int> first(indexes_.begin(), indexes_.begin() + count);
    SortRecordIndexes(slot_->Block(), first, keys);
    std::copy(first.begin(), first.end(), indexes_.begin());
  }

  // The indexes when they are those of rows taken in slot order and then
  // sorted once, all of them, by these keys, and nothing has moved them
  // since, while they hold: the order the same sort of the same indexes
  // gives. Null otherwise.
  const std::vector<int>* OrderSortedBy(const CSortKeys& keys) const {
    return IsInStep() && sortedFromSlotOrder_ == keys ? &indexes_ : nullptr;
  }

  // Keeps copies of the records at the two rows (-1: none), which a later
  // rebuild finds again.
  void Keep(int curRow, int rangeEnd) {
    KeepAt(kept_[0], curRow);
    KeepAt(kept_[1], rangeEnd);
  }
  // The record of the row as it was kept, else as the slot holds it while
  // the indexes hold; none outside the rows.
  const T* RecordToFind(int row) const {
    for (const Kept& kept : kept_) {
      if (kept.record && kept.row == row) return &*kept.record;
    }
    return SlotIndex(row) >= 0 ? &(*this)[static_cast<std::size_t>(row)] : nullptr;
  }

 private:
  struct Kept {
    int row = -1;
    std::optional<T> record;
  };

  // While the indexes do not hold, a copy kept for the same row stays.
  void KeepAt(Kept& kept, int row) {
    if (!IsInStep() && row >= 0 && kept.row == row) return;
    kept.row = row;
    kept.record.reset();
    if (SlotIndex(row) >= 0) kept.record = (*this)[static_cast<std::size_t>(row)];
  }

  static const T& Empty() {
    static const T empty;
    return empty;
  }

  void ForgetOrder() {
    inSlotOrder_ = false;
    sortedFromSlotOrder_.reset();
  }

  const CRecordSlot<T>* slot_ = nullptr;
  std::vector<int> indexes_;
  unsigned stamp_ = 0;
  Kept kept_[2];
  bool inSlotOrder_ = false;                   // the indexes as taken, ascending
  std::optional<CSortKeys> sortedFromSlotOrder_;  // see OrderSortedBy
};
