#pragma once

// What the enabling of a card's common controls depends on.
struct CardButtonState {
  bool valid = true;      // the working copy may be saved
  bool modified = false;  // the working copy differs from its card-set record
  bool full = false;      // the card's database cannot take another record
  bool isNew = false;     // the card shows a record not yet in the database
  int cardCount = 0;
  int currentCard = 0;
  int linkCount = 0;      // records of other databases that refer to the shown one
};

// Which of the common controls of a card are enabled: the slider, the
// browsing and set buttons and the buttons of the shown record.
struct CardButtons {
  bool slider = false;
  bool previous = false;
  bool next = false;
  bool sort = false;
  bool search = false;
  bool extract = false;
  bool filter = false;
  bool print = false;
  bool newCard = false;
  bool copy = false;
  bool restore = false;
  bool deleteCard = false;
  bool save = false;

  bool operator==(const CardButtons&) const = default;
};

// The enabling rules of the common controls of the record cards.
namespace card_buttons {

// The common controls enabled in the state.
CardButtons ButtonsFor(const CardButtonState& state);

// Whether closing the card asks first: while it holds changes to restore,
// whatever else its state.
bool AsksBeforeClosing(const CardButtonState& state);

}  // namespace card_buttons
