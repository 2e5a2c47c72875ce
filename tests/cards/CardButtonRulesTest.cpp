#include "cards/CardButtonRules.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace card_buttons;
using B = CardButtons;

// A stored, valid, unmodified card 2 of 5 without links: everything but
// restore and save is enabled.
CardButtonState Middle() { return {true, false, false, false, 5, 1, 0}; }

// Every field of the answer by name, so that a failure names the controls.
constexpr std::pair<const char*, bool B::*> kFields[] = {
    {"slider", &B::slider},   {"previous", &B::previous}, {"next", &B::next},
    {"sort", &B::sort},       {"search", &B::search},     {"extract", &B::extract},
    {"filter", &B::filter},   {"print", &B::print},       {"newCard", &B::newCard},
    {"copy", &B::copy},       {"restore", &B::restore},   {"deleteCard", &B::deleteCard},
    {"save", &B::save},
};
static_assert(sizeof(CardButtons) == std::size(kFields) * sizeof(bool),
              "the table names every field of the answer");

// The enabled controls, by name.
std::string Enabled(const CardButtons& buttons) {
  std::string names;
  for (const auto& [name, field] : kFields) {
    if (buttons.*field) names += std::string(names.empty() ? "" : " ") + name;
  }
  return names;
}

using Changes = std::vector<std::pair<bool B::*, bool>>;

// Each case changes the middle card and names the controls whose state then
// differs from the middle card's.
struct RuleCase {
  const char* what;
  CardButtonState state;
  Changes changed;
};

TEST(CardButtonRulesTest, EveryRowOfTheTable) {
  const auto with = [](auto change) {
    CardButtonState state = Middle();
    change(state);
    return state;
  };
  CardButtons middle;
  for (const auto& [name, field] : kFields) middle.*field = true;
  middle.restore = false;
  middle.save = false;
  ASSERT_EQ(Enabled(ButtonsFor(Middle())), Enabled(middle));

  const RuleCase cases[] = {
      {"one card: no slider, no previous or next, no sort",
       with([](auto& s) { s.cardCount = 1; s.currentCard = 0; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false}}},
      {"first card: no previous", with([](auto& s) { s.currentCard = 0; }),
       {{&B::previous, false}}},
      {"last card: no next", with([](auto& s) { s.currentCard = 4; }), {{&B::next, false}}},
      {"two cards: slider and sort", with([](auto& s) { s.cardCount = 2; s.currentCard = 0; }),
       {{&B::previous, false}}},
      {"modified: restore and save",
       with([](auto& s) { s.modified = true; }), {{&B::restore, true}, {&B::save, true}}},
      {"invalid: only restore (when modified) and delete stay",
       with([](auto& s) { s.valid = false; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false},
        {&B::search, false}, {&B::extract, false}, {&B::filter, false}, {&B::print, false},
        {&B::newCard, false}, {&B::copy, false}}},
      {"invalid and modified: restore by the modification alone, no save",
       with([](auto& s) { s.valid = false; s.modified = true; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false},
        {&B::search, false}, {&B::extract, false}, {&B::filter, false}, {&B::print, false},
        {&B::newCard, false}, {&B::copy, false}, {&B::restore, true}}},
      {"full: no new, no copy", with([](auto& s) { s.full = true; }),
       {{&B::newCard, false}, {&B::copy, false}}},
      {"links: no delete, also invalid and modified",
       with([](auto& s) { s.linkCount = 2; s.valid = false; s.modified = true; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false},
        {&B::search, false}, {&B::extract, false}, {&B::filter, false}, {&B::print, false},
        {&B::newCard, false}, {&B::copy, false}, {&B::restore, true}, {&B::deleteCard, false}}},
      {"new and valid: save without a change; no sort, search, extract, filter, print, new, "
       "copy or delete",
       with([](auto& s) { s.isNew = true; s.cardCount = 1; s.currentCard = 0; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false},
        {&B::search, false}, {&B::extract, false}, {&B::filter, false}, {&B::print, false},
        {&B::newCard, false}, {&B::copy, false}, {&B::deleteCard, false}, {&B::save, true}}},
      {"new and invalid: no save",
       with([](auto& s) { s.isNew = true; s.valid = false; s.cardCount = 1; s.currentCard = 0; }),
       {{&B::slider, false}, {&B::previous, false}, {&B::next, false}, {&B::sort, false},
        {&B::search, false}, {&B::extract, false}, {&B::filter, false}, {&B::print, false},
        {&B::newCard, false}, {&B::copy, false}, {&B::deleteCard, false}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    CardButtons expected = middle;
    for (const auto& [field, enabled] : c.changed) expected.*field = enabled;
    EXPECT_EQ(Enabled(ButtonsFor(c.state)), Enabled(expected));
  }
}

// Closing asks while there are changes to restore, and only then: not for
// an unchanged new card, whatever the card's validity, links or room.
TEST(CardButtonRulesTest, ClosingAsksOnlyWhileThereAreChanges) {
  const struct {
    const char* what;
    CardButtonState state;
    bool asks;
  } cases[] = {
      {"stored, unchanged", Middle(), false},
      {"stored, changed", {true, true, false, false, 5, 1, 0}, true},
      {"changed and invalid", {false, true, false, false, 5, 1, 0}, true},
      {"changed, full, with links", {true, true, true, false, 5, 1, 3}, true},
      {"new, unchanged", {true, false, false, true, 1, 0, 0}, false},
      {"new, changed", {true, true, false, true, 1, 0, 0}, true},
      {"invalid, unchanged", {false, false, false, false, 5, 1, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AsksBeforeClosing(c.state), c.asks) << c.what;
}

}  // namespace
