#include "CardButtonRules.h"

namespace card_buttons {

bool IsEnabled(int id, const CardButtonState& s) {
  const bool stored = s.valid && !s.isNew;
  switch (id) {
    case kSlider: return s.valid && s.cardCount >= 2;
    case kPrevious: return s.valid && s.currentCard > 0;
    case kNext: return s.valid && s.currentCard < s.cardCount - 1;
    case kSort: return stored && s.cardCount >= 2;
    case kSearch:
    case kExtract:
    case kFilter:
    case kPrint: return stored;
    case kNew:
    case kCopy: return stored && !s.full;
    case kRestore: return s.modified;
    case kDelete: return !s.isNew && s.linkCount == 0;
    case kSave: return s.valid && (s.isNew || s.modified);
    default: return false;
  }
}

bool AsksBeforeClosing(const CardButtonState& state) { return IsEnabled(kRestore, state); }

}  // namespace card_buttons
