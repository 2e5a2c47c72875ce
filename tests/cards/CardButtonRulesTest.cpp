#include "cards/CardButtonRules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace card_buttons;

// A stored, valid, unmodified card 2 of 5 without links: everything but
// restore and save is enabled.
CardButtonState Middle() { return {true, false, false, false, 5, 1, 0}; }

std::map<int, bool> Enabled(const CardButtonState& state) {
  std::map<int, bool> enabled;
  for (int id : kRuledControls) enabled[id] = IsEnabled(id, state);
  return enabled;
}

// Each case changes the middle card and names the controls whose state then
// differs from the middle card's.
struct RuleCase {
  const char* what;
  CardButtonState state;
  std::map<int, bool> changed;
};

TEST(CardButtonRulesTest, EveryRowOfTheTable) {
  const auto with = [](auto change) {
    CardButtonState state = Middle();
    change(state);
    return state;
  };
  const std::map<int, bool> middle = {
      {kSlider, true}, {kPrevious, true}, {kNext, true},     {kSort, true},   {kSearch, true},
      {kExtract, true}, {kFilter, true},  {kPrint, true},    {kNew, true},    {kCopy, true},
      {kRestore, false}, {kDelete, true}, {kSave, false}};
  ASSERT_EQ(Enabled(Middle()), middle);

  const RuleCase cases[] = {
      {"one card: no slider, no previous or next, no sort",
       with([](auto& s) { s.cardCount = 1; s.currentCard = 0; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}}},
      {"first card: no previous", with([](auto& s) { s.currentCard = 0; }), {{kPrevious, false}}},
      {"last card: no next", with([](auto& s) { s.currentCard = 4; }), {{kNext, false}}},
      {"two cards: slider and sort", with([](auto& s) { s.cardCount = 2; s.currentCard = 0; }),
       {{kPrevious, false}}},
      {"modified: restore and save",
       with([](auto& s) { s.modified = true; }), {{kRestore, true}, {kSave, true}}},
      {"invalid: only restore (when modified) and delete stay",
       with([](auto& s) { s.valid = false; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}, {kSearch, false},
        {kExtract, false}, {kFilter, false}, {kPrint, false}, {kNew, false}, {kCopy, false}}},
      {"invalid and modified: restore by the modification alone, no save",
       with([](auto& s) { s.valid = false; s.modified = true; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}, {kSearch, false},
        {kExtract, false}, {kFilter, false}, {kPrint, false}, {kNew, false}, {kCopy, false},
        {kRestore, true}}},
      {"full: no new, no copy", with([](auto& s) { s.full = true; }),
       {{kNew, false}, {kCopy, false}}},
      {"links: no delete, also invalid and modified",
       with([](auto& s) { s.linkCount = 2; s.valid = false; s.modified = true; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}, {kSearch, false},
        {kExtract, false}, {kFilter, false}, {kPrint, false}, {kNew, false}, {kCopy, false},
        {kRestore, true}, {kDelete, false}}},
      {"new and valid: save without a change; no sort, search, extract, filter, print, new, "
       "copy or delete",
       with([](auto& s) { s.isNew = true; s.cardCount = 1; s.currentCard = 0; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}, {kSearch, false},
        {kExtract, false}, {kFilter, false}, {kPrint, false}, {kNew, false}, {kCopy, false},
        {kDelete, false}, {kSave, true}}},
      {"new and invalid: no save",
       with([](auto& s) { s.isNew = true; s.valid = false; s.cardCount = 1; s.currentCard = 0; }),
       {{kSlider, false}, {kPrevious, false}, {kNext, false}, {kSort, false}, {kSearch, false},
        {kExtract, false}, {kFilter, false}, {kPrint, false}, {kNew, false}, {kCopy, false},
        {kDelete, false}}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, bool> expected = middle;
    for (const auto& [id, enabled] : c.changed) expected[id] = enabled;
    EXPECT_EQ(Enabled(c.state), expected);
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

TEST(CardButtonRulesTest, AnIdOutsideTheTableIsNotEnabled) {
  EXPECT_FALSE(IsEnabled(2, Middle()));
  EXPECT_FALSE(IsEnabled(1363, Middle()));
}

}  // namespace
