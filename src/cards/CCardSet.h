#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "CardRecords.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/RecordKinds.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"

// The records a card browses, in the card's order. A card set over the
// database names its records by their indexes in the database's slot of
// their type, so building it copies no record; a new card, and a card on a
// record that the data filter leaves out, holds that one record itself.
//
// The indexes follow the card's own writes: before the card replaces or
// deletes the record of one of its cards it prepares the write
// (PrepareWrite), and afterwards every card is moved to where its record
// went (FinishWrite). A slot keeps its records in the order of its keys, so
// a record whose keys no other record shares goes where that order puts it;
// records with equal keys may change places among themselves, and such a
// record is found again in its run by what it stores.
//
// The card shown keeps the record as it was shown (Show), so the card
// compares its edits with what it showed and saves against that. When the
// slot changed in another way than by the card's writes, the indexes no
// longer hold: the other cards then read as empty records until the set is
// built anew, which the card does before it shows another card (the card
// browser's Resync), and the next write of the card does too.
template <typename T>
class CCardSet {
 public:
  // What a write of one card's record will do to the others.
  class Change {
    friend class CCardSet;
    int card_ = -1;
    bool inStep_ = true;   // the indexes held before the write
    int index_ = -1;       // the card's slot index before the write
    int count_ = 0;        // the slot's count before the write
    bool deletes_ = false;
    std::optional<T> replacement_;
    // Per card: where a record with keys of its own moves when the write
    // succeeds (-1, 0, +1); ambiguous cards are found again by a copy.
    std::vector<signed char> shift_;
    std::vector<std::pair<int, T>> ambiguous_;
  };

  explicit CCardSet(const CDatabaseSet& db) : db_(&db) {}

  int size() const { return own_ ? 1 : static_cast<int>(indexes_.size()); }
  bool empty() const { return size() == 0; }
  // The record of the card: the shown card's as it was shown, another's as
  // the database holds it.
  const T& operator[](int card) const {
    if (own_) return *own_;
    if (shown_ && card == shownCard_) return *shown_;
    const int index = indexes_[static_cast<std::size_t>(card)];
    return IsInStep() && Slot().IsIndex(index) ? Slot().At(index) : Empty();
  }
  const T& front() const { return (*this)[0]; }
  // Takes the card's record as the one shown, and gives it.
  const T& Show(int card) {
    shown_.reset();
    shown_ = (*this)[card];
    shownCard_ = card;
    return *shown_;
  }

  // The records at these slot indexes.
  void Assign(std::vector<int> indexes) {
    own_.reset();
    shown_.reset();
    indexes_ = std::move(indexes);
    stamp_ = Slot().GetLayoutStamp();
  }
  // The one record, held by the card set.
  void AssignOwn(const T& record) {
    indexes_.clear();
    shown_.reset();
    own_ = record;
  }
  bool HoldsOwnRecord() const { return own_.has_value(); }
  // Whether the indexes still name the records they were taken for.
  bool IsInStep() const { return own_ || Slot().GetLayoutStamp() == stamp_; }

  // The cards in the order QuickSortRecords gives copies of their records.
  void Sort(const CSortKeys& keys) {
    if (own_ || !IsInStep()) return;
    shown_.reset();
    SortRecordIndexes(Slot().Block(), indexes_, keys);
  }

  // Takes the order of a list whose rows were taken in slot order and then
  // sorted by the keys Sort would be given, when it holds exactly the cards'
  // records and the cards are still in slot order: the order Sort would give
  // them, found without a sort. False, and nothing changed, otherwise.
  bool TakeSortedOrder(const std::vector<int>& sorted) {
    if (own_ || !IsInStep() || !std::is_sorted(indexes_.begin(), indexes_.end()) ||
        !HoldsTheSameIndexes(sorted)) {
      return false;
    }
    shown_.reset();
    indexes_ = sorted;
    return true;
  }

  // The first card whose record IsEqual the record; -1 when there is none.
  template <typename Finder>
  int Find(const Finder& finder) const {
    for (int card = 0; card < size(); ++card) {
      if (finder.Matches((*this)[card])) return card;
    }
    return -1;
  }

  // Before the record of the card is replaced by the replacement in the
  // database (deleted, without one).
  Change PrepareWrite(int card, const T* replacement) const;
  // After that write, written when the slot took it: the cards follow their
  // records and a deleted record's card leaves the set. False when the slot
  // does not hold what the write should have left (a file read back
  // differently); the card set must then be built anew.
  bool FinishWrite(const Change& change, bool written);

 private:
  const CRecordSlot<T>& Slot() const { return RecordKind<T::kRecordType>::Slot(*db_); }
  int CompareKeys(const T& a, const T& b) const {
    return record_templates_detail::CompareByKeys(a, b, Slot().GetSortKeys());
  }
  // Whether the indexes are those of the cards, each once, in any order.
  bool HoldsTheSameIndexes(const std::vector<int>& other) const {
    if (other.size() != indexes_.size()) return false;
    std::vector<bool> held(static_cast<std::size_t>(std::max(Slot().GetCount(), 0)));
    for (int index : indexes_) {
      if (!Slot().IsIndex(index)) return false;
      held[static_cast<std::size_t>(index)] = true;
    }
    for (int index : other) {
      if (!Slot().IsIndex(index) || !held[static_cast<std::size_t>(index)]) return false;
      held[static_cast<std::size_t>(index)] = false;
    }
    return true;
  }
  // Whether another record of the slot has the keys of the one at index.
  bool SharesKeys(int index) const;
  // The first slot index of the run of records with the record's keys.
  int RunStart(const T& record) const;
  // The index in the record's run of the first record it is the same as
  // that no card has claimed; -1 when there is none.
  int FindInRun(const T& record, const std::vector<int>& claimed) const;

  static const T& Empty() {
    static const T empty;
    return empty;
  }

  const CDatabaseSet* db_;
  std::vector<int> indexes_;
  unsigned stamp_ = 0;
  std::optional<T> own_;
  std::optional<T> shown_;
  int shownCard_ = -1;
};

template <typename T>
bool CCardSet<T>::SharesKeys(int index) const {
  const CRecordSlot<T>& slot = Slot();
  const T& record = slot.At(index);
  return (index > 0 && CompareKeys(slot.At(index - 1), record) == 0) ||
         (index + 1 < slot.GetCount() && CompareKeys(slot.At(index + 1), record) == 0);
}

template <typename T>
int CCardSet<T>::RunStart(const T& record) const {
  int lo = 0;
  int hi = Slot().GetCount();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (CompareKeys(Slot().At(mid), record) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

template <typename T>
int CCardSet<T>::FindInRun(const T& record, const std::vector<int>& claimed) const {
  const CRecordSlot<T>& slot = Slot();
  for (int i = RunStart(record); i < slot.GetCount() && CompareKeys(slot.At(i), record) == 0; ++i) {
    if (card_records::IsSameRecord(slot.At(i), record) &&
        std::find(claimed.begin(), claimed.end(), i) == claimed.end()) {
      return i;
    }
  }
  return -1;
}

template <typename T>
typename CCardSet<T>::Change CCardSet<T>::PrepareWrite(int card, const T* replacement) const {
  Change change;
  change.deletes_ = replacement == nullptr;
  if (replacement != nullptr) change.replacement_ = *replacement;
  if (own_) return change;
  change.card_ = card;
  change.inStep_ = IsInStep();
  if (!change.inStep_) return change;
  change.index_ = indexes_[static_cast<std::size_t>(card)];
  change.count_ = Slot().GetCount();
  change.shift_.resize(indexes_.size());
  for (int k = 0; k < size(); ++k) {
    const int index = indexes_[static_cast<std::size_t>(k)];
    const T& record = Slot().At(index);
    const bool joinsReplacement = replacement != nullptr && CompareKeys(*replacement, record) == 0;
    if (k == card || SharesKeys(index) || joinsReplacement) {
      change.ambiguous_.emplace_back(k, record);
      continue;
    }
    int shift = change.index_ < index ? -1 : 0;
    if (replacement != nullptr && CompareKeys(*replacement, record) < 0) ++shift;
    change.shift_[static_cast<std::size_t>(k)] = static_cast<signed char>(shift);
  }
  return change;
}

template <typename T>
bool CCardSet<T>::FinishWrite(const Change& change, bool written) {
  if (own_) {
    if (written && change.replacement_) own_ = *change.replacement_;
    if (written && change.deletes_) own_.reset();
    return true;
  }
  const bool deleted = written && change.deletes_;
  if (!change.inStep_ || Slot().GetCount() != change.count_ - (deleted ? 1 : 0)) return false;
  std::vector<int> moved(indexes_.size());
  for (std::size_t k = 0; k < indexes_.size(); ++k) {
    moved[k] = indexes_[k] + (written ? change.shift_[k] : 0);
  }
  // The ambiguous cards claim their records in their runs, the written card first.
  std::vector<int> claimed;
  for (const auto& [card, record] : change.ambiguous_) {
    if (card != change.card_) continue;
    if (deleted) break;
    const T& now = written ? *change.replacement_ : record;
    moved[static_cast<std::size_t>(card)] = FindInRun(now, claimed);
    claimed.push_back(moved[static_cast<std::size_t>(card)]);
  }
  for (const auto& [card, record] : change.ambiguous_) {
    if (card == change.card_) continue;
    moved[static_cast<std::size_t>(card)] = FindInRun(record, claimed);
    claimed.push_back(moved[static_cast<std::size_t>(card)]);
  }
  if (deleted) moved.erase(moved.begin() + change.card_);
  const bool complete = std::all_of(moved.begin(), moved.end(),
                                    [&](int index) { return Slot().IsIndex(index); });
  if (!complete) return false;
  indexes_ = std::move(moved);
  stamp_ = Slot().GetLayoutStamp();
  // The shown record is the one before the write until the card shows the
  // written one; a deletion takes the shown card away.
  if (deleted) shown_.reset();
  return true;
}
