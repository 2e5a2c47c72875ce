#pragma once


#include "CCardBrowser.h"
#include "CCardSaveHooks.h"
#include "CardTexts.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"

// The one save protocol of the cards, run before a card moves on (to
// another card, a search, a new card, a printout, ...) and when it saves,
// on the working copy its controls were read into:
//  - an unchanged card passes; a changed one that is not valid is refused;
//  - a new card's record is saved without a question; the card then stays
//    open as a stored card when it is open alone, else it closes;
//  - a changed stored card asks SaveQuestion(): "Abbrechen" stops the step,
//    "Nein" shows the stored record again and goes on, "Ja" saves over the
//    stored record;
//  - a stored record that is gone by then is not saved over: the card says
//    so and reads its cards again. Every card checks this at the same
//    moment, after "Ja" and before anything is written.
// The card browser decides and writes the card set; the card's hooks show.
template <typename T>
class CCardSaveProtocol {
 public:
  CCardSaveProtocol(CCardBrowser<T>& browser, CCardSaveHooks<T>& hooks)
      : browser_(&browser), hooks_(&hooks) {}

  // Settles and saves the working copy; valid: the card may save it.
  CardSaveOutcome Run(T working, bool valid) {
    switch (browser_->Settle(working, valid)) {
      case CardSettle::kPass: return CardSaveOutcome::kPassed;
      case CardSettle::kRefuse: hooks_->RefuseIncomplete(); return CardSaveOutcome::kRefused;
      case CardSettle::kSaveNew: return SaveNew(working);
      case CardSettle::kAsk: break;
    }
    switch (AskSaveQuestion()) {
      case CardSaveAnswer::kStop: return CardSaveOutcome::kStopped;
      case CardSaveAnswer::kDiscard: hooks_->ShowRecord(); return CardSaveOutcome::kDiscarded;
      case CardSaveAnswer::kSave: break;
    }
    return SaveChanged(working);
  }

  // Tells that the record is no longer stored and reads the cards again, on
  // the record now stored under its key where there is one.
  void ReportVanished(const T& record, const CStr& caption) {
    Platform::GetPrompts().ShowError(card_texts::kVanished, caption);
    hooks_->Reread(browser_->StoredByKey(record), T());
  }

 private:
  static CardSaveAnswer AskSaveQuestion() {
    return AfterSaveQuestion(Platform::GetPrompts().Ask(CCardBrowser<T>::SaveQuestion(),
                                                        CCardBrowser<T>::SaveCaption(),
                                                        PromptIcon::Question,
                                                        PromptButtons::YesNoCancel));
  }
  // A refused write keeps the edits on the card, still to be saved.
  CardSaveOutcome SaveChanged(const T& working) {
    const T stored = browser_->GetCurrentRecord();
    if (!browser_->IsStored(stored)) {
      ReportVanished(stored, CCardBrowser<T>::SaveCaption());
      return CardSaveOutcome::kVanished;
    }
    if (!Write(working)) return CardSaveOutcome::kNotWritten;
    hooks_->ShowRecord();
    return CardSaveOutcome::kSaved;
  }
  CardSaveOutcome SaveNew(const T& working) {
    if (!Write(working)) return CardSaveOutcome::kNotWritten;
    hooks_->ShowRecord();
    if (browser_->KeepNewCardOpen(hooks_->OpenCardCount())) {
      hooks_->Reread(working, T());
    } else {
      hooks_->Close();
    }
    return CardSaveOutcome::kSaved;
  }
  // The card's write; the card set follows the record it wrote.
  bool Write(const T& working) {
    const CardWrite result =
        browser_->WriteCurrent(&working, [&] { return hooks_->Write(working); });
    hooks_->FollowReload(result.reload);
    return result.written;
  }

  CCardBrowser<T>* browser_;
  CCardSaveHooks<T>* hooks_;
};
