#pragma once

#include "CCardPosition.h"

// What a card gives its save protocol (CCardSaveProtocol): the windows it
// shows and its own write. The card has read its controls into the working
// copy before the protocol runs; every question goes through the prompts.
template <typename T>
class CCardSaveHooks {
 public:
  virtual ~CCardSaveHooks() = default;

  // Shows that the card cannot be saved yet (the refusal sign at its save
  // button).
  virtual void RefuseIncomplete() = 0;
  // Shows the current card's record as the card browser holds it.
  virtual void ShowRecord() = 0;
  // Writes the working copy over the current card's record (a new card's as
  // a new record), as one change of the databases, and whatever else the
  // card's save writes; true when the records' own database was written.
  virtual bool Write(const T& working) = 0;
  // Follows a card set that a write read anew: shows the current card, or
  // closes the card when no record is left.
  virtual void FollowReload(CardReload reload) = 0;
  // Reads the card set again on the preferred record, else the fallback,
  // and shows it; closes the card when no record is left.
  virtual void Reread(const T& preferred, const T& fallback) = 0;
  // Closes the card (a saved new card opened over another one).
  virtual void Close() = 0;
  // How many cards are open at the moment, this one included.
  virtual int OpenCardCount() const = 0;
};
