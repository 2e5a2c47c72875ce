#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "CCardBrowser.h"
#include "CCardSaveProtocol.h"
#include "CKarteikarteDialog.h"
#include "app/CDatenFilterDialog.h"
#include "app/CExtraktDialog.h"
#include "app/CSortierDialog.h"
#include "app/CSuchDialog.h"
#include "lists/CListRows.h"
#include "ui/CWaitCursor.h"

// The card base over records of the type T: the card browser with the card
// set and the working copy of the shown record, and the card-set operations
// with their windows, questions and wait cursors. The browser decides; this
// class asks it and shows what it answers.
template <typename T>
class CKarteikarteDialogT : public CKarteikarteDialog {
 public:
  // A card on the record; a new card shows a record not yet stored.
  CKarteikarteDialogT(int templateId, CPelkDoc* doc, const T& record, bool isNew)
      : CKarteikarteDialog(templateId, doc),
        browser_(doc->Databases, ListOf().SortKeys, isNew),
        working_(record) {}

  // The card-set record at the current card.
  const T& GetCurrentRecord() const { return browser_.GetCurrentRecord(); }
  const CCardBrowser<T>& Browser() const { return browser_; }

  void SortCards() override;
  void SearchCards() override;
  void ExtractCards() override;
  void FilterCards() override;
  // Deletes the shown record; true when it was deleted and cards remain.
  bool DeleteCard() override;
  void KeepCardsInStep() override;

 protected:
  CCardPosition& Position() override { return browser_; }
  const CCardPosition& Position() const override { return browser_; }

  // The first card set (see CCardBrowser::Load).
  void LoadCards(const T& record) {
    CWaitCursor wait;
    browser_.Load(record, ListOrder());
  }
  // Adopts a new card set with the record to keep as current card (the
  // first when it is not there); an empty set closes the card instead and
  // leaves the card set as it was.
  void SetRecords(std::vector<int> records, const T& keep);
  // The card set read again from the databases, on the preferred record,
  // else on the fallback, else on the first card.
  void ReloadCards(const T& preferred, const T& fallback) {
    CardReload reload = CardReload::kNone;
    {
      CWaitCursor wait;
      reload = browser_.Reload(preferred, fallback);
    }
    AfterReload(reload);
  }
  // The save protocol of the cards (CCardSaveProtocol) on the working copy
  // already read from the controls; valid: the card may save it. False when
  // the step that asked must stop.
  bool SaveWorkingCopy(bool valid) {
    const CardSaveOutcome outcome = SaveProtocol().Run(working_, valid);
    if (outcome == CardSaveOutcome::kSaved) saved_ = true;
    return GoesOn(outcome);
  }
  // The save protocol's write of the working copy: the record over the
  // current card's stored one (a new card's as a new record) under a wait
  // cursor. A card whose save writes more overrides it.
  virtual bool WriteWorkingCopy(const T& working) {
    return Busy()([&] { return browser_.StoreWorking(working); });
  }
  // The card set read again by the save protocol (after a new card was
  // saved, or when its record had vanished). A card that keeps lists of
  // its own beside the card set overrides it to read them again too.
  virtual void RereadCards(const T& preferred, const T& fallback) {
    ReloadCards(preferred, fallback);
  }
  // The record a new card in the mode starts from (card_new), made from the
  // working copy where the mode takes it.
  T NewRecord(int mode) const { return card_records::NewRecord(doc_->Databases, mode, working_); }
  // The protocol of NewCard: settles the shown card, makes the new card (a
  // card of the derived class on a new record, run over this one) and, when
  // it saved, rebuilds this card set on the saved record. makeCard returns
  // a std::unique_ptr to the card.
  template <typename MakeCard>
  void RunNewCard(MakeCard&& makeCard);
  // Runs edit as one change of the databases; true when the card's own
  // database was written.
  template <typename Edit>
  bool EditOwnDatabase(Edit&& edit) {
    return browser_.EditOwnDatabase(std::forward<Edit>(edit));
  }

  CCardBrowser<T> browser_;
  T working_;

 private:
  // The card's hooks in its save protocol.
  class SaveHooks final : public CCardSaveHooks<T> {
   public:
    explicit SaveHooks(CKarteikarteDialogT& card) : card_(&card) {}
    void RefuseIncomplete() override { card_->RefuseIncompleteCard(); }
    void ShowRecord() override { card_->ShowCard(); }
    bool Write(const T& working) override { return card_->WriteWorkingCopy(working); }
    void FollowReload(CardReload reload) override { card_->AfterReload(reload); }
    void Reread(const T& preferred, const T& fallback) override {
      card_->RereadCards(preferred, fallback);
    }
    void Close() override { card_->OnCancel(); }
    int OpenCardCount() const override { return GetOpenCardCount(); }

   private:
    CKarteikarteDialogT* card_;
  };

  CCardSaveProtocol<T> SaveProtocol() { return CCardSaveProtocol<T>(browser_, saveHooks_); }
  // Runs the work under a wait cursor.
  static auto Busy() {
    return [](auto&& work) {
      CWaitCursor wait;
      return work();
    };
  }
  CListState& ListOf() { return doc_->Lists[T::kRecordType]; }
  // The document's list of the cards' kind, sorted by the cards' keys, when
  // it is up to date.
  const std::vector<int>* ListOrder() {
    constexpr int kind = T::kRecordType;
    if constexpr (CListRows::kViewed<kind>) {
      const std::vector<int>* order = doc_->Rows.Get<kind>().OrderSortedBy(ListOf().SortKeys);
      return doc_->IsStale(kind) ? nullptr : order;
    }
    return nullptr;
  }
  // The card follows a card set read anew; without records it closes.
  void AfterReload(CardReload reload) {
    if (reload == CardReload::kNothingLeft) {
      OnCancel();
    } else if (reload == CardReload::kDone) {
      ShowCurrentCard();
    }
  }
  void ShowCurrentCard() {
    UpdateSlider();
    ShowCard();
  }
  void MakeCurrent(const T& preferred, const T& fallback) {
    browser_.MakeCurrent(preferred, fallback);
    ShowCurrentCard();
  }
  void TakeQueryResult(std::vector<int> hits, const CStr& caption);

  SaveHooks saveHooks_{*this};
};

template <typename T>
void CKarteikarteDialogT<T>::SetRecords(std::vector<int> records, const T& keep) {
  if (records.empty()) {
    OnCancel();
    return;
  }
  {
    CWaitCursor wait;
    browser_.Adopt(std::move(records));
  }
  MakeCurrent(keep, keep);
}

template <typename T>
void CKarteikarteDialogT<T>::KeepCardsInStep() {
  if (browser_.Cards().IsInStep()) return;
  CardReload reload = CardReload::kNone;
  {
    CWaitCursor wait;
    reload = browser_.Resync();
  }
  AfterReload(reload);
}

template <typename T>
void CKarteikarteDialogT<T>::SortCards() {
  if (!QuerySave()) return;
  KeepCardsInStep();
  constexpr int kind = T::kRecordType;
  CSortierDialog dialog(ListOf().SortKeys, kind, this);
  const bool ok = dialog.DoModal() == kIdOk;
  if (dialog.GetNewDefault()) CListState::SaveSetting(kind, *dialog.GetNewDefault());
  if (!ok) return;
  {
    CWaitCursor wait;
    ListOf().SortKeys = dialog.GetSortKeys();
    browser_.Sort();
  }
  MakeCurrent(working_, working_);
}

template <typename T>
void CKarteikarteDialogT<T>::TakeQueryResult(std::vector<int> hits, const CStr& caption) {
  if (hits.empty()) {
    Platform::GetPrompts().ShowError(card_texts::kNothingFound, caption);
    return;
  }
  SetRecords(std::move(hits), working_);
}

template <typename T>
void CKarteikarteDialogT<T>::SearchCards() {
  if (!QuerySave()) return;
  constexpr int kind = T::kRecordType;
  CSuchDialog dialog(ListOf().SuchParam, kind, this);
  if (dialog.DoModal() != kIdOk) return;
  ListOf().SuchParam = dialog.GetSuchParam();
  CListState::SaveSetting(kind, dialog.GetSuchParam());
  std::vector<int> hits;
  {
    CWaitCursor wait;
    hits = doc_->Databases.template SearchIndexes<T>(dialog.GetSuchParam());
  }
  TakeQueryResult(std::move(hits), card_texts::kSearchCaption);
}

template <typename T>
void CKarteikarteDialogT<T>::ExtractCards() {
  if (!QuerySave()) return;
  constexpr int kind = T::kRecordType;
  CExtraktDialog dialog(ListOf().ExtraktParam, kind, this);
  if (dialog.DoModal() != kIdOk) return;
  ListOf().ExtraktParam = dialog.GetExtraktParam();
  CListState::SaveSetting(kind, dialog.GetExtraktParam());
  std::vector<int> hits;
  {
    CWaitCursor wait;
    hits = doc_->Databases.template ExtractIndexes<T>(dialog.GetExtraktParam());
  }
  TakeQueryResult(std::move(hits), card_texts::kExtractCaption);
}

template <typename T>
void CKarteikarteDialogT<T>::FilterCards() {
  if (!QuerySave()) return;
  CDatabaseSet& db = doc_->Databases;
  const CDatFilter old = db.DatFilter;
  CDatenFilterDialog dialog(old, this);
  if (dialog.DoModal() != kIdOk) return;
  std::vector<int> records;
  {
    CWaitCursor wait;
    db.DatFilter = dialog.GetFilter();
    records = db.template GetFilteredIndexes<T>();
  }
  if (records.empty()) {
    Platform::GetPrompts().ShowError(card_texts::kFilterEmpty, card_texts::kFilterCaption);
    db.DatFilter = old;
    return;
  }
  SetRecords(std::move(records), working_);
}

template <typename T>
bool CKarteikarteDialogT<T>::DeleteCard() {
  if (!CCardBrowser<T>::AskDelete()) return false;
  const T record = browser_.GetCurrentRecord();
  const CardWrite result = browser_.DeleteCurrent(Busy());
  AfterReload(result.reload);
  if (result.vanished) {
    SaveProtocol().ReportVanished(record, CCardBrowser<T>::DeleteCaption());
    return false;
  }
  if (!result.written) return false;
  saved_ = true;
  if (browser_.GetCardCount() == 0) {
    // The last card went with its record: the card never stays open on an
    // empty set, and nothing is left to ask about.
    CloseCard();
    return false;
  }
  browser_.MoveTo(browser_.GetCurrentCard());
  ShowCurrentCard();
  return true;
}

template <typename T>
template <typename MakeCard>
void CKarteikarteDialogT<T>::RunNewCard(MakeCard&& makeCard) {
  if (!QuerySave()) return;
  auto card = [&] {
    CWaitCursor wait;
    return makeCard();
  }();
  card->DoModal();
  if (!card->WasSaved()) return;
  saved_ = true;
  const T saved = card->GetCurrentRecord();
  card.reset();
  ReloadCards(saved, working_);
}
