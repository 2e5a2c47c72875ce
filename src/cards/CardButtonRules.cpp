#include "CardButtonRules.h"

namespace card_buttons {

CardButtons ButtonsFor(const CardButtonState& s) {
  const bool stored = s.valid && !s.isNew;
  CardButtons on;
  on.slider = s.valid && s.cardCount >= 2;
  on.previous = s.valid && s.currentCard > 0;
  on.next = s.valid && s.currentCard < s.cardCount - 1;
  on.sort = stored && s.cardCount >= 2;
  on.search = stored;
  on.extract = stored;
  on.filter = stored;
  on.print = stored;
  on.newCard = stored && !s.full;
  on.copy = stored && !s.full;
  on.restore = s.modified;
  on.deleteCard = !s.isNew && s.linkCount == 0;
  on.save = s.valid && (s.isNew || s.modified);
  return on;
}

bool AsksBeforeClosing(const CardButtonState& state) { return ButtonsFor(state).restore; }

}  // namespace card_buttons
