#include "CCardPosition.h"

#include <algorithm>

void CCardPosition::MoveTo(int card) {
  currentCard_ = std::clamp(card, 0, std::max(cardCount_ - 1, 0));
}

CStr CCardPosition::PositionText() const {
  if (newCard_) return CStr("Neue Karteikarte");
  return CStr::Format("Karteikarte %d von %d", currentCard_ + 1, cardCount_);
}

bool CCardPosition::KeepNewCardOpen(int openCards) {
  if (openCards >= 2) return false;
  EndNewCard();
  return true;
}

CardSaveAnswer AfterSaveQuestion(PromptAnswer answer) {
  switch (answer) {
    case PromptAnswer::Cancel: return CardSaveAnswer::kStop;
    case PromptAnswer::No: return CardSaveAnswer::kDiscard;
    default: return CardSaveAnswer::kSave;
  }
}

bool GoesOn(CardSaveOutcome outcome) {
  return outcome == CardSaveOutcome::kPassed || outcome == CardSaveOutcome::kDiscarded ||
         outcome == CardSaveOutcome::kSaved;
}
