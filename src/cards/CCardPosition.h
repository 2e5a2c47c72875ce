#pragma once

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
