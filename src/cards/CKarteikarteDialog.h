#pragma once

#include <QApplication>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "CCardSet.h"
#include "CardButtonRules.h"
#include "CardRecords.h"
#include "app/CDatenFilterDialog.h"
#include "app/CExtraktDialog.h"
#include "app/CPelkDoc.h"
#include "app/CSortierDialog.h"
#include "app/CSuchDialog.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/RecordKinds.h"
#include "lists/ListEngine.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"
#include "ui/CWaitCursor.h"

class QSlider;

namespace Ui {
class CKarteikarteDialog;
}

// The base of the record cards: a modal dialog that shows one record at a
// time out of a card set (copies of the records of one type), browses the set
// with the slider and the previous and next buttons, and edits a working copy
// of the shown record. The base owns the common controls with their icons,
// tips and enabling, the close question, the stacking of cards open at the
// same time and the card-set operations; the derived card adds its fields to
// CardArea() and implements the ten operations that depend on its type.
//
// The derived card keeps its card set (indexes of the records in the
// database, CCardSet) and its working copy; the card count always equals the
// size of the card set.
class CKarteikarteDialog : public CBasisDialog {
  Q_OBJECT

 public:
  // The common controls.
  static constexpr int kSort = card_buttons::kSort;
  static constexpr int kSearch = card_buttons::kSearch;
  static constexpr int kExtract = card_buttons::kExtract;
  static constexpr int kFilter = card_buttons::kFilter;
  static constexpr int kPrint = card_buttons::kPrint;
  static constexpr int kNew = card_buttons::kNew;
  static constexpr int kCopy = card_buttons::kCopy;
  static constexpr int kRestore = card_buttons::kRestore;
  static constexpr int kDelete = card_buttons::kDelete;
  static constexpr int kSave = card_buttons::kSave;
  static constexpr int kPrevious = card_buttons::kPrevious;
  static constexpr int kNext = card_buttons::kNext;
  static constexpr int kSlider = card_buttons::kSlider;
  static constexpr int kPosition = 1363;
  static constexpr int kPicture = 1364;
  static constexpr int kWarning = 1365;
  // Modes of NewCard: an empty new record, a copy of the shown one.
  static constexpr int kNewEmpty = 0;
  static constexpr int kNewCopy = 1;
  // Each card opened over another one stands this many pixels further right.
  static constexpr int kStackOffset = 4;

  // A card over the document; a new card shows a record not yet stored.
  CKarteikarteDialog(int templateId, CPelkDoc* doc, bool isNew);
  ~CKarteikarteDialog() override;

  // The number of card dialogs that exist at the moment.
  static int GetOpenCardCount() { return openCards_; }

  bool IsNewCard() const { return newCard_; }
  int GetCardCount() const { return cardCount_; }
  int GetCurrentCard() const { return currentCard_; }
  int GetLinkCount() const { return linkCount_; }
  // Whether the card wrote to the databases (a save, a deletion, a record
  // saved on a card opened from this one).
  bool WasSaved() const { return saved_; }

  // Enables the common controls for the working copy's state: valid (it may
  // be saved), modified (it differs from its card-set record), full (the
  // card's database takes no further record).
  void UpdateButtons(bool valid, bool modified, bool full);
  // The slider over the card set at the current card, then the caption.
  void UpdateSlider();
  // "Neue Karteikarte" or "Karteikarte <n> von <count>".
  void UpdateCaption();
  // Previous (-1) or next (+1) card, after the shown one was settled.
  void Step(int delta);

  // ---- The operations of the derived card, in this order.
  // Copies the card-set record at the current card into the working copy and
  // shows it; sets the link count and the enabling.
  virtual void ShowCard() = 0;
  // Takes the controls into the working copy and settles unsaved changes;
  // false when the operation that asked must stop.
  virtual bool QuerySave() = 0;
  virtual void NewCard(int mode) = 0;
  virtual void SortCards() = 0;
  virtual void SearchCards() = 0;
  virtual void ExtractCards() = 0;
  virtual void FilterCards() = 0;
  virtual void PrintCard() = 0;
  virtual bool DeleteCard() = 0;
  virtual void ShowHelp() = 0;
  // Builds the card set anew when the records it names moved other than by
  // this card's own writes (see ResyncCards).
  virtual void KeepCardsInStep() = 0;

  // ---- The card-set operations, for the card types CKunde, CProdukt,
  // CUmsatz and CGruppe.
  // The first card set: the new record alone on a new card, else the records
  // that pass the data filter in the document's order with the record as
  // current card (the record alone when it does not pass).
  template <typename T>
  void LoadCards(CCardSet<T>& cards, const T& record);
  template <typename T>
  void SortCards(CCardSet<T>& cards, const T& working);
  template <typename T>
  void SearchCards(CCardSet<T>& cards, const T& working);
  template <typename T>
  void ExtractCards(CCardSet<T>& cards, const T& working);
  template <typename T>
  void FilterCards(CCardSet<T>& cards, const T& working);
  // Deletes the shown record; true when it was deleted and cards remain.
  template <typename T>
  bool DeleteCard(CCardSet<T>& cards);
  // Adopts a new card set (indexes of records of the database) in the
  // document's order with the record to keep as current card (the first
  // when it is not there); an empty set closes the card instead and leaves
  // the card set as it was.
  template <typename T>
  void SetRecords(CCardSet<T>& cards, std::vector<int> records, const T& keep);
  // The card set read again from the databases, on the preferred record,
  // else on the fallback, else on the first card.
  template <typename T>
  void ReloadCards(CCardSet<T>& cards, const T& preferred, const T& fallback);
  // When the database's records moved other than by this card's writes (a
  // refused save read the files back, a window opened from the card wrote
  // them), the card set no longer names them: it is read again, on the
  // shown record where it is still stored, before another card is shown.
  template <typename T>
  void ResyncCards(CCardSet<T>& cards);

 protected:
  // The texts of a card's save question.
  struct SaveQuestion {
    CStr text;
    CStr caption;
  };

  bool OnInitDialog() override;
  // Closes the card, asking first while there are changes to restore.
  void OnCancel() override;
  void keyPressEvent(QKeyEvent* event) override;
  void PlaceOnScreen() override;
  // Where a card cannot fit the screen its fields scroll; the browsing
  // controls above them and the buttons below stay in view.
  QWidget* ScrolledPart() override { return CardArea(); }

  // Where the derived card puts its own controls.
  QWidget* CardArea() const;
  // The picture and tip of the new-card button, which are the card's own
  // (called after the base's OnInitDialog).
  void SetNewCardButton(int icon, const QString& tip);
  void SetLinkCount(int count) { linkCount_ = count; }
  // Closes the card without a question.
  void CloseCard() { done(QDialog::Rejected); }

  // The save protocol of the cards, on the working copy already taken from
  // the controls: an unchanged card passes; an invalid one is refused with a
  // beep; a changed stored card asks first; a new card saves without asking.
  template <typename T>
  bool SaveWorkingCopy(CCardSet<T>& cards, T& working, bool valid, const SaveQuestion& question);
  // A card that cannot be saved yet: the refusal sign at the save button.
  void RefuseIncompleteCard();
  // The protocol of NewCard: settles the shown card, makes the new card (a
  // card of the derived class on a new record, run over this one) and, when
  // it saved, rebuilds this card set on the saved record. makeCard returns
  // a std::unique_ptr to the card; the card tells its record by
  // GetCurrentRecord().
  template <typename T, typename MakeCard>
  void RunNewCard(CCardSet<T>& cards, const T& working, MakeCard&& makeCard);
  // Runs write, which replaces the current card's record in the database by
  // the replacement (deletes it without one) and returns whether the card's
  // own database was written; the card set follows the records it names.
  template <typename T, typename Write>
  bool WriteCurrentCard(CCardSet<T>& cards, const T* replacement, Write&& write);
  // Runs edit, which changes the databases and asks to save them, as one
  // change of the databases (one save, one notice); true when the card's own
  // database was written.
  template <typename T, typename Edit>
  bool EditOwnDatabase(Edit&& edit) {
    CEditTransaction transaction(doc_->Databases);
    std::forward<Edit>(edit)();
    transaction.Commit();
    return (transaction.GetWrittenFlags() & RecordKind<T::kRecordType>::kFlag) != 0;
  }

  CPelkDoc* doc_;
  bool newCard_;
  int cardCount_ = 0;
  int currentCard_ = 0;
  int linkCount_ = 0;
  CTipCtrl tips_;
  bool saved_ = false;

 private:
  void SetCommonIcons();
  void SetPictureOnButton(int id, int icon);
  void AddCommonTips();
  void ConnectCommonControls();
  void OnSliderMoved(int position);
  void OnRestore();
  void SetSliderQuietly(int position);
  QSlider* Slider() const;

  template <typename T>
  static int FindCard(const CCardSet<T>& cards, const T& record) {
    return cards.Find(list_engine::RecordFinder<T>(record));
  }
  template <typename T>
  CListState& ListOf() {
    return doc_->Lists[T::kRecordType];
  }
  template <typename T>
  void SortByDocument(CCardSet<T>& cards);
  template <typename T>
  bool TakeListOrder(CCardSet<T>& cards);
  template <typename T>
  void Adopt(CCardSet<T>& cards, std::vector<int> records);
  template <typename T>
  void MakeCurrent(const CCardSet<T>& cards, const T& preferred, const T& fallback);
  template <typename T>
  void TakeQueryResult(CCardSet<T>& cards, std::vector<int> hits, const T& working,
                       const CStr& caption);
  template <typename T>
  bool SaveChangedCard(CCardSet<T>& cards, T& working, const CStr& caption);
  template <typename T>
  bool SaveNewCard(CCardSet<T>& cards, T& working);
  template <typename T>
  void ReportVanished(CCardSet<T>& cards, const T& cardRecord, const CStr& caption);

  static inline int openCards_ = 0;
  std::unique_ptr<Ui::CKarteikarteDialog> ui_;
  bool movingSlider_ = false;
};

// The texts the card-set operations show.
namespace card_texts {
inline constexpr const char* kNothingFound =
    "Unter den angegebenen Kriterien wurden keine Daten gefunden!";
inline constexpr const char* kFilterEmpty =
    "Unter der neuen Filterauswahl wurden keine Daten gefunden!\nDie Filter werden wieder auf "
    "die ursprünglichen Einstellungen\nzurückgesetzt!";
inline constexpr const char* kVanished =
    "Der Datensatz wurde in der Datenbank nicht mehr gefunden!\nDie Karteikarten werden neu "
    "geladen.";
inline constexpr const char* kSearchCaption = "Daten suchen ...";
inline constexpr const char* kExtractCaption = "Daten extrahieren ...";
inline constexpr const char* kFilterCaption = "Datenfilter ändern ...";
}  // namespace card_texts

// ---------------------------------------------------------------------------
// Card sets

template <typename T>
void CKarteikarteDialog::SortByDocument(CCardSet<T>& cards) {
  cards.Sort(ListOf<T>().SortKeys);
}

// The list of the cards' kind already holds the order of the cards when it
// was built from the same records in the same way and is unchanged since.
template <typename T>
bool CKarteikarteDialog::TakeListOrder(CCardSet<T>& cards) {
  constexpr int kind = T::kRecordType;
  if constexpr (CListRows::kViewed<kind>) {
    const std::vector<int>* order = doc_->Rows.Get<kind>().OrderSortedBy(ListOf<T>().SortKeys);
    return order != nullptr && !doc_->IsStale(kind) && cards.TakeSortedOrder(*order);
  }
  return false;
}

template <typename T>
void CKarteikarteDialog::LoadCards(CCardSet<T>& cards, const T& record) {
  CWaitCursor wait;
  if (!newCard_) {
    cards.Assign(doc_->Databases.GetFilteredIndexes<T>());
    if (!TakeListOrder(cards)) SortByDocument(cards);
    currentCard_ = FindCard(cards, record);
  }
  if (newCard_ || currentCard_ < 0) {
    cards.AssignOwn(record);
    currentCard_ = 0;
  }
  cardCount_ = cards.size();
}

template <typename T>
void CKarteikarteDialog::Adopt(CCardSet<T>& cards, std::vector<int> records) {
  cards.Assign(std::move(records));
  cardCount_ = cards.size();
  SortByDocument(cards);
}

template <typename T>
void CKarteikarteDialog::MakeCurrent(const CCardSet<T>& cards, const T& preferred,
                                     const T& fallback) {
  currentCard_ = FindCard(cards, preferred);
  if (currentCard_ < 0) currentCard_ = FindCard(cards, fallback);
  currentCard_ = std::max(currentCard_, 0);
  UpdateSlider();
  ShowCard();
}

template <typename T>
void CKarteikarteDialog::SetRecords(CCardSet<T>& cards, std::vector<int> records, const T& keep) {
  if (records.empty()) {
    OnCancel();
    return;
  }
  {
    CWaitCursor wait;
    Adopt(cards, std::move(records));
  }
  MakeCurrent(cards, keep, keep);
}

template <typename T>
void CKarteikarteDialog::ReloadCards(CCardSet<T>& cards, const T& preferred, const T& fallback) {
  std::vector<int> records;
  {
    CWaitCursor wait;
    records = doc_->Databases.GetFilteredIndexes<T>();
  }
  if (records.empty()) {
    OnCancel();
    return;
  }
  {
    CWaitCursor wait;
    Adopt(cards, std::move(records));
  }
  MakeCurrent(cards, preferred, fallback);
}

template <typename T>
void CKarteikarteDialog::ResyncCards(CCardSet<T>& cards) {
  if (cards.IsInStep()) return;
  const T shown = cards[currentCard_];
  ReloadCards(cards, card_records::StoredByKey(doc_->Databases, shown), shown);
}

template <typename T>
void CKarteikarteDialog::SortCards(CCardSet<T>& cards, const T& working) {
  if (!QuerySave()) return;
  ResyncCards(cards);
  constexpr int kind = T::kRecordType;
  CSortierDialog dialog(ListOf<T>().SortKeys, kind, this);
  const bool ok = dialog.DoModal() == kIdOk;
  if (dialog.GetNewDefault()) CListState::SaveSetting(kind, *dialog.GetNewDefault());
  if (!ok) return;
  {
    CWaitCursor wait;
    ListOf<T>().SortKeys = dialog.GetSortKeys();
    SortByDocument(cards);
  }
  MakeCurrent(cards, working, working);
}

template <typename T>
void CKarteikarteDialog::TakeQueryResult(CCardSet<T>& cards, std::vector<int> hits,
                                         const T& working, const CStr& caption) {
  if (hits.empty()) {
    Platform::GetPrompts().ShowError(card_texts::kNothingFound, caption);
    return;
  }
  SetRecords(cards, std::move(hits), working);
}

template <typename T>
void CKarteikarteDialog::SearchCards(CCardSet<T>& cards, const T& working) {
  if (!QuerySave()) return;
  constexpr int kind = T::kRecordType;
  CSuchDialog dialog(ListOf<T>().SuchParam, kind, this);
  if (dialog.DoModal() != kIdOk) return;
  ListOf<T>().SuchParam = dialog.GetSuchParam();
  CListState::SaveSetting(kind, dialog.GetSuchParam());
  std::vector<int> hits;
  {
    CWaitCursor wait;
    hits = doc_->Databases.SearchIndexes<T>(dialog.GetSuchParam());
  }
  TakeQueryResult(cards, std::move(hits), working, card_texts::kSearchCaption);
}

template <typename T>
void CKarteikarteDialog::ExtractCards(CCardSet<T>& cards, const T& working) {
  if (!QuerySave()) return;
  constexpr int kind = T::kRecordType;
  CExtraktDialog dialog(ListOf<T>().ExtraktParam, kind, this);
  if (dialog.DoModal() != kIdOk) return;
  ListOf<T>().ExtraktParam = dialog.GetExtraktParam();
  CListState::SaveSetting(kind, dialog.GetExtraktParam());
  std::vector<int> hits;
  {
    CWaitCursor wait;
    hits = doc_->Databases.ExtractIndexes<T>(dialog.GetExtraktParam());
  }
  TakeQueryResult(cards, std::move(hits), working, card_texts::kExtractCaption);
}

template <typename T>
void CKarteikarteDialog::FilterCards(CCardSet<T>& cards, const T& working) {
  if (!QuerySave()) return;
  CDatabaseSet& db = doc_->Databases;
  const CDatFilter old = db.DatFilter;
  CDatenFilterDialog dialog(old, this);
  if (dialog.DoModal() != kIdOk) return;
  std::vector<int> records;
  {
    CWaitCursor wait;
    db.DatFilter = dialog.GetFilter();
    records = db.GetFilteredIndexes<T>();
  }
  if (records.empty()) {
    Platform::GetPrompts().ShowError(card_texts::kFilterEmpty, card_texts::kFilterCaption);
    db.DatFilter = old;
    return;
  }
  SetRecords(cards, std::move(records), working);
}

template <typename T>
bool CKarteikarteDialog::DeleteCard(CCardSet<T>& cards) {
  constexpr int kind = T::kRecordType;
  const CStr& name = GlobalConstants::Get().RecordDataNames[kind];
  const CStr caption = name + " löschen ...";
  if (!Platform::GetPrompts().AskYesNo("Möchten Sie diese " + name + " jetzt löschen?", caption)) {
    return false;
  }
  const T record = cards[currentCard_];
  int flags = 0;
  const bool deleted = WriteCurrentCard(cards, static_cast<const T*>(nullptr), [&] {
    CWaitCursor wait;
    const bool wrote = EditOwnDatabase<T>(
        [&] { flags = RecordKind<kind>::Delete(doc_->Databases, record, true); });
    return flags != 0 && wrote;
  });
  if (flags == 0) {
    ReportVanished(cards, record, caption);
    return false;
  }
  if (!deleted) return false;
  saved_ = true;
  if (cardCount_ == 0) {
    // The last card went with its record: the card never stays open on an
    // empty set, and nothing is left to ask about.
    CloseCard();
    return false;
  }
  currentCard_ = std::min(currentCard_, cardCount_ - 1);
  UpdateSlider();
  ShowCard();
  return true;
}

// ---------------------------------------------------------------------------
// Saving

template <typename T>
void CKarteikarteDialog::ReportVanished(CCardSet<T>& cards, const T& cardRecord,
                                        const CStr& caption) {
  Platform::GetPrompts().ShowError(card_texts::kVanished, caption);
  ReloadCards(cards, card_records::StoredByKey(doc_->Databases, cardRecord), T());
}

template <typename T>
bool CKarteikarteDialog::SaveWorkingCopy(CCardSet<T>& cards, T& working, bool valid,
                                         const SaveQuestion& question) {
  const bool changed = newCard_ || !working.IsEqual(cards[currentCard_]);
  if (!changed) return true;
  if (!valid) {
    RefuseIncompleteCard();
    return false;
  }
  if (newCard_) return SaveNewCard(cards, working);
  switch (Platform::GetPrompts().Ask(question.text, question.caption, PromptIcon::Question,
                                     PromptButtons::YesNoCancel)) {
    case PromptAnswer::Cancel: return false;
    case PromptAnswer::No: ShowCard(); return true;
    default: return SaveChangedCard(cards, working, question.caption);
  }
}

template <typename T>
bool CKarteikarteDialog::SaveChangedCard(CCardSet<T>& cards, T& working, const CStr& caption) {
  const T stored = cards[currentCard_];
  int flags = 0;
  const bool written = WriteCurrentCard(cards, &working, [&] {
    CWaitCursor wait;
    const bool wrote =
        EditOwnDatabase<T>([&] { flags = card_records::Replace(doc_->Databases, stored, working); });
    return flags != 0 && wrote;
  });
  if (flags == 0) {
    ReportVanished(cards, stored, caption);
    return false;
  }
  // A refused save keeps the edits on the card, still to be saved.
  if (!written) return false;
  saved_ = true;
  ShowCard();
  return true;
}

template <typename T>
bool CKarteikarteDialog::SaveNewCard(CCardSet<T>& cards, T& working) {
  constexpr int kind = T::kRecordType;
  CDatabaseSet& db = doc_->Databases;
  const bool written = WriteCurrentCard(cards, &working, [&] {
    CWaitCursor wait;
    return EditOwnDatabase<T>([&] {
      db.InsertRecord(RecordKind<kind>::Slot(db), working, true, RecordKind<kind>::kFlag);
    });
  });
  if (!written) return false;
  saved_ = true;
  ShowCard();
  if (openCards_ < 2) {
    newCard_ = false;
    ReloadCards(cards, working, T());
  } else {
    OnCancel();
  }
  return true;
}

template <typename T, typename MakeCard>
void CKarteikarteDialog::RunNewCard(CCardSet<T>& cards, const T& working, MakeCard&& makeCard) {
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
  ReloadCards(cards, saved, working);
}

template <typename T, typename Write>
bool CKarteikarteDialog::WriteCurrentCard(CCardSet<T>& cards, const T* replacement, Write&& write) {
  const T before = cards[currentCard_];
  const auto change = cards.PrepareWrite(currentCard_, replacement);
  const bool written = std::forward<Write>(write)();
  if (cards.FinishWrite(change, written)) {
    cardCount_ = cards.size();
  } else {
    // The database holds other records than the write leaves (a file read
    // back differently): the cards are read anew.
    ReloadCards(cards, written && replacement != nullptr ? *replacement : before, T());
  }
  return written;
}
