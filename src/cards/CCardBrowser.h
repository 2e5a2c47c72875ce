#pragma once

#include <utility>
#include <vector>

#include "CCardPosition.h"
#include "CCardSet.h"
#include "CardRecords.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/RecordKinds.h"
#include "lists/ListEngine.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CSortKeys.h"
#include "records/GlobalConstants.h"

// The records a card browses and where it stands among them: the card set
// (CCardSet) in the order of the document's list of the records' kind, the
// current card, the new-card flag and the link count. It adopts, finds,
// reloads and resyncs the cards and writes the current card's record
// through the database set; what the card shows of it, and every window,
// stays with the card.
//
// The writes take a busy wrapper, a callable that runs the work it is given
// and returns its answer (the card shows a wait cursor meanwhile).
template <typename T>
class CCardBrowser : public CCardPosition {
 public:
  static constexpr int kKind = T::kRecordType;

  // Cards over the databases, sorted by the keys of the document's list of
  // their kind (the browser follows when they change).
  CCardBrowser(CDatabaseSet& db, const CSortKeys& order, bool isNew)
      : CCardPosition(isNew), db_(&db), order_(&order), cards_(db) {}

  const CCardSet<T>& Cards() const { return cards_; }
  CCardSet<T>& Cards() { return cards_; }
  // The current card's record (as shown, see CCardSet).
  const T& GetCurrentRecord() const { return cards_[currentCard_]; }
  // Takes the current card's record as the one shown, and gives it.
  const T& ShowCurrent() { return cards_.Show(currentCard_); }
  // Whether the working copy differs from the record the card shows: the
  // card controls' "modified" (a new card as it started is not).
  bool DiffersFromShown(const T& working) const { return !working.IsEqual(GetCurrentRecord()); }
  // Whether the working copy differs from what the card shows (a new card
  // always does).
  bool IsChanged(const T& working) const { return newCard_ || DiffersFromShown(working); }
  // How the working copy is settled before the card moves on: unchanged it
  // passes; invalid it is refused; on a new card it is saved at once; a
  // changed stored card asks SaveQuestion() first.
  CardSettle Settle(const T& working, bool valid) const {
    if (!IsChanged(working)) return CardSettle::kPass;
    if (!valid) return CardSettle::kRefuse;
    return newCard_ ? CardSettle::kSaveNew : CardSettle::kAsk;
  }
  // "Möchten Sie diesen <record name>satz jetzt speichern?", the question
  // before a changed stored card is saved, and its caption "<record name>
  // speichern ...".
  static CStr SaveQuestion() {
    return "Möchten Sie diesen " + RecordName() + "satz jetzt speichern?";
  }
  static CStr SaveCaption() { return RecordName() + " speichern ..."; }
  // The first card of the record; -1 when there is none.
  int Find(const T& record) const { return cards_.Find(list_engine::RecordFinder<T>(record)); }

  // The first card set: the new record alone on a new card, else the
  // records that pass the data filter in the document's order with the
  // record as current card (the record alone when it does not pass). The
  // list order, when given, is the document's list of these records sorted
  // by the same keys, which saves the sort.
  void Load(const T& record, const std::vector<int>* listOrder) {
    if (!newCard_) {
      cards_.Assign(db_->template GetFilteredIndexes<T>());
      if (listOrder == nullptr || !cards_.TakeSortedOrder(*listOrder)) Sort();
      currentCard_ = Find(record);
    }
    if (newCard_ || currentCard_ < 0) {
      cards_.AssignOwn(record);
      currentCard_ = 0;
    }
    cardCount_ = cards_.size();
  }
  // A new card set (indexes of records of the database) in the document's
  // order; the current card is then to be chosen (MakeCurrent).
  void Adopt(std::vector<int> records) {
    cards_.Assign(std::move(records));
    cardCount_ = cards_.size();
    Sort();
  }
  // The cards in the document's order.
  void Sort() { cards_.Sort(*order_); }
  // The preferred record's card, else the fallback's, else the first.
  void MakeCurrent(const T& preferred, const T& fallback) {
    currentCard_ = Find(preferred);
    if (currentCard_ < 0) currentCard_ = Find(fallback);
    if (currentCard_ < 0) currentCard_ = 0;
  }
  // The card set read again from the databases, on the preferred record,
  // else the fallback; nothing changes when no record passes the filter.
  CardReload Reload(const T& preferred, const T& fallback) {
    std::vector<int> records = db_->template GetFilteredIndexes<T>();
    if (records.empty()) return CardReload::kNothingLeft;
    Adopt(std::move(records));
    MakeCurrent(preferred, fallback);
    return CardReload::kDone;
  }
  // When the database's records moved other than by this browser's writes,
  // the card set no longer names them: it is read again, on the current
  // record where it is still stored.
  CardReload Resync() {
    if (cards_.IsInStep()) return CardReload::kNone;
    const T shown = GetCurrentRecord();
    return Reload(StoredByKey(shown), shown);
  }

  // "<record name> löschen ...", the caption of the deletion.
  static CStr DeleteCaption() { return RecordName() + " löschen ..."; }
  // Asks whether the current record is to be deleted.
  static bool AskDelete() {
    return Platform::GetPrompts().AskYesNo("Möchten Sie diese " + RecordName() + " jetzt löschen?",
                                           DeleteCaption());
  }

  // Runs edit, which changes the databases and asks to save them, as one
  // change of the databases (one save, one notice); true when the records'
  // own database was written.
  template <typename Edit>
  bool EditOwnDatabase(Edit&& edit) {
    CEditTransaction transaction(*db_);
    std::forward<Edit>(edit)();
    transaction.Commit();
    return (transaction.GetWrittenFlags() & RecordKind<kKind>::kFlag) != 0;
  }
  // Runs write, which replaces the current card's record in the database
  // by the replacement (deletes it without one) and returns whether the
  // own database was written; the card set follows the records it names,
  // or is read anew when the database holds other records than the write
  // leaves (a file read back differently).
  template <typename Write>
  CardWrite WriteCurrent(const T* replacement, Write&& write) {
    const T before = GetCurrentRecord();
    const auto change = cards_.PrepareWrite(currentCard_, replacement);
    CardWrite result;
    result.written = std::forward<Write>(write)();
    if (cards_.FinishWrite(change, result.written)) {
      cardCount_ = cards_.size();
    } else {
      result.reload = Reload(result.written && replacement != nullptr ? *replacement : before, T());
    }
    return result;
  }
  // Deletes the current record; its card leaves the card set.
  template <typename Busy>
  CardWrite DeleteCurrent(Busy&& busy) {
    const T record = GetCurrentRecord();
    int flags = 0;
    CardWrite result = WriteCurrent(static_cast<const T*>(nullptr), [&] {
      return busy([&] {
        const bool wrote =
            EditOwnDatabase([&] { flags = RecordKind<kKind>::Delete(*db_, record, true); });
        return flags != 0 && wrote;
      });
    });
    result.vanished = flags == 0;
    return result;
  }
  // Stores the working copy as one change of the databases: over the
  // current card's stored record, or as the new card's record; true when
  // the records' own database was written. Run it inside WriteCurrent.
  bool StoreWorking(const T& working) {
    if (newCard_) {
      return EditOwnDatabase([&] {
        db_->InsertRecord(RecordKind<kKind>::Slot(*db_), working, true, RecordKind<kKind>::kFlag);
      });
    }
    const T stored = GetCurrentRecord();
    int flags = 0;
    const bool wrote =
        EditOwnDatabase([&] { flags = card_records::Replace(*db_, stored, working); });
    return flags != 0 && wrote;
  }
  // Whether the record is still stored where a save over it looks for it.
  bool IsStored(const T& record) const { return card_records::IsStored(*db_, record); }
  // The record stored under the record's key; an empty one without.
  T StoredByKey(const T& record) const { return card_records::StoredByKey(*db_, record); }

 private:
  static const CStr& RecordName() { return GlobalConstants::Get().RecordDataNames[kKind]; }

  CDatabaseSet* db_;
  const CSortKeys* order_;
  CCardSet<T> cards_;
};
