#include "bench/AnsweringPrompts.h"

#include <gtest/gtest.h>

#include "database/files/DatabaseMessages.h"
#include "platform/FixedClock.h"
#include "platform/MemoryProfile.h"
#include "platform/Platform.h"
#include "records/RecordType.h"

namespace {

struct Outcome {
  bool shortened;
  bool upgradedSaved;
  bool convertedSaved;
  PromptAnswer other;  // an OK/Cancel question of anything else
};

// Asks the loader's own questions, as the loader words them, and one other.
Outcome AskEverything(const LoaderAnswers& answers) {
  MemoryProfile profile;
  FixedClock clock;
  AnsweringPrompts prompts(answers);
  Platform::Install(&profile, &prompts, &clock);
  Outcome outcome{AskShortenDatabase(kGruppe, 10000, 9999), AskSaveUpgraded(kProdukt),
                  AskSaveConverted(kProdukt),
                  prompts.Ask(CStr("Weiter?"), CStr("Test ..."), PromptIcon::Question,
                              PromptButtons::OkCancel)};
  Platform::Uninstall();
  EXPECT_EQ(prompts.Boxes().size(), 4u);
  return outcome;
}

TEST(AnsweringPrompts, TheLoadersQuestionsGetTheAnswersChosenForThem) {
  LoaderAnswers byDefault;
  LoaderAnswers everything;
  everything.saveUpgraded = true;
  everything.saveConverted = true;
  LoaderAnswers declining;
  declining.decline = true;
  declining.shorten = false;
  LoaderAnswers onlyUpgraded;
  onlyUpgraded.decline = true;
  onlyUpgraded.saveUpgraded = true;
  struct Case {
    const char* name;
    LoaderAnswers answers;
    Outcome expected;
  };
  const Case cases[] = {
      {"default", byDefault, {true, false, false, PromptAnswer::Ok}},
      {"all written back", everything, {true, true, true, PromptAnswer::Ok}},
      {"declining", declining, {false, false, false, PromptAnswer::Cancel}},
      {"declining, upgrade saved", onlyUpgraded, {true, true, false, PromptAnswer::Cancel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = AskEverything(c.answers);
    EXPECT_EQ(outcome.shortened, c.expected.shortened);
    EXPECT_EQ(outcome.upgradedSaved, c.expected.upgradedSaved);
    EXPECT_EQ(outcome.convertedSaved, c.expected.convertedSaved);
    EXPECT_EQ(outcome.other, c.expected.other);
  }
}

}  // namespace
