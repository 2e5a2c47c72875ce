#pragma once

#include <array>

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

// The enabling rules of the common controls of the record cards.
namespace card_buttons {

inline constexpr int kSort = 1334;
inline constexpr int kSearch = 1335;
inline constexpr int kExtract = 1336;
inline constexpr int kFilter = 1337;
inline constexpr int kPrint = 1339;
inline constexpr int kNew = 1340;
inline constexpr int kCopy = 1342;
inline constexpr int kRestore = 1344;
inline constexpr int kDelete = 1345;
inline constexpr int kSave = 1347;
inline constexpr int kPrevious = 1360;
inline constexpr int kNext = 1361;
inline constexpr int kSlider = 1362;

// Every control the rules enable or disable.
inline constexpr std::array kRuledControls = {kSlider, kPrevious, kNext,   kSort,    kSearch,
                                              kExtract, kFilter, kPrint, kNew,     kCopy,
                                              kRestore, kDelete, kSave};

// Whether the control with the id is enabled in the state; false for an id
// the rules do not cover.
bool IsEnabled(int id, const CardButtonState& state);

// Whether closing the card asks first: while it holds changes to restore,
// whatever else its state.
bool AsksBeforeClosing(const CardButtonState& state);

}  // namespace card_buttons
