#include "CCardPosition.h"

#include <algorithm>

void CCardPosition::MoveTo(int card) {
  currentCard_ = std::clamp(card, 0, std::max(cardCount_ - 1, 0));
}

CStr CCardPosition::PositionText() const {
  if (newCard_) return CStr("Neue Karteikarte");
  return CStr::Format("Karteikarte %d von %d", currentCard_ + 1, cardCount_);
}
