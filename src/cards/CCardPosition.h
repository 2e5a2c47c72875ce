#pragma once

#include "platform/Prompts.h"
#include "text/CStr.h"

// What a step of the card browser that may read the card set anew did to
// it: nothing, read it anew (the card shown must follow), or found no
// record to show (the card set stays as it was and the card closes).
enum class CardReload { kNone, kDone, kNothingLeft };

// The outcome of a write of the current card's record: whether the card's
// own database was written, whether the record was no longer stored, and
// whether the card set was read anew.
struct CardWrite {
  bool written = false;
  bool vanished = false;
  CardReload reload = CardReload::kNone;
};

// How a card settles its working copy before it moves on: an unchanged
// card passes, an invalid one is refused, a new card is saved without a
// question, a changed stored card asks first (see CCardBrowser::Settle).
enum class CardSettle { kPass, kRefuse, kSaveNew, kAsk };

// What the answer to a card's save question leads to: the step that asked
// stops ("Abbrechen"), the card shows its stored record again and the step
// goes on ("Nein"), or the working copy is saved ("Ja").
enum class CardSaveAnswer { kStop, kDiscard, kSave };
CardSaveAnswer AfterSaveQuestion(PromptAnswer answer);

// How a card's save protocol ended (see CCardSaveProtocol): the card
// passed unchanged; it was refused as incomplete; the save question was
// answered "Abbrechen" or "Nein"; the stored record had vanished; the write
// was refused; or the working copy was saved.
enum class CardSaveOutcome { kPassed, kRefused, kStopped, kDiscarded, kVanished, kNotWritten, kSaved };
// Whether the step that ran the protocol goes on: after a pass, a "Nein"
// and a save.
bool GoesOn(CardSaveOutcome outcome);

// The modes of a new card: an empty new record, a copy of the shown one,
// and the sales card's continued entry for the same customer and day.
namespace card_new {
inline constexpr int kEmpty = 0;
inline constexpr int kCopy = 1;
inline constexpr int kContinued = 2;
}  // namespace card_new

// Where a card browser stands, whatever its records: the number of cards,
// the current card, whether it shows a new record not yet stored, and how
// many records of other kinds link to the current one.
class CCardPosition {
 public:
  explicit CCardPosition(bool isNew) : newCard_(isNew) {}

  bool IsNewCard() const { return newCard_; }
  int GetCardCount() const { return cardCount_; }
  int GetCurrentCard() const { return currentCard_; }
  int GetLinkCount() const { return linkCount_; }
  void SetLinkCount(int count) { linkCount_ = count; }
  // The new card's record was stored: the card is a stored one from now on.
  void EndNewCard() { newCard_ = false; }
  // After the new card's record was stored: a card open alone stays open as
  // a stored card (true); one opened over another card closes (false).
  bool KeepNewCardOpen(int openCards);

  // Makes the card current, held inside the card set.
  void MoveTo(int card);
  // The previous (-1) or next (+1) card.
  void Step(int delta) { MoveTo(currentCard_ + delta); }
  // "Neue Karteikarte" or "Karteikarte <n> von <count>".
  CStr PositionText() const;

 protected:
  bool newCard_;
  int cardCount_ = 0;
  int currentCard_ = 0;
  int linkCount_ = 0;
};
