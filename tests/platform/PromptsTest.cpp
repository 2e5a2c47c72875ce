#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/ScriptedPrompts.h"
#include "platform/TestPlatform.h"

TEST(Prompts, ScriptedAnswersAreGivenInOrderAndEveryBoxIsKept) {
  ScriptedPrompts prompts;
  prompts.Script(PromptAnswer::No);
  prompts.Script(PromptAnswer::Cancel);

  EXPECT_FALSE(prompts.AskYesNo(CStr("Möchten Sie speichern?"), CStr("Speichern ...")));
  EXPECT_FALSE(prompts.AskOkCancel(CStr("Weiter?"), CStr("Weiter ...")));
  prompts.ShowError(CStr("Fehler!"), CStr("Laden ..."));

  ASSERT_EQ(prompts.Boxes().size(), 3u);
  EXPECT_EQ(prompts.Boxes()[0].text.ToUtf8(), "Möchten Sie speichern?");
  EXPECT_EQ(prompts.Boxes()[0].icon, PromptIcon::Question);
  EXPECT_EQ(prompts.Boxes()[1].buttons, PromptButtons::OkCancel);
  EXPECT_EQ(prompts.Boxes()[2].caption.ToUtf8(), "Laden ...");
  EXPECT_EQ(prompts.Boxes()[2].icon, PromptIcon::Error);
  EXPECT_EQ(prompts.Unanswered(), 0);  // a plain notice needs no answer
}

TEST(Prompts, AQuestionWithoutAScriptedAnswerIsCounted) {
  ScriptedPrompts prompts;
  EXPECT_TRUE(prompts.AskYesNo(CStr("Frage?"), CStr("Frage ...")));
  EXPECT_EQ(prompts.Unanswered(), 1);
}

TEST(Prompts, ServicesAreReachedOnlyWhileInstalled) {
  EXPECT_FALSE(Platform::IsInstalled());
  EXPECT_THROW(Platform::GetPrompts(), std::logic_error);
  {
    TestPlatform platform;
    EXPECT_TRUE(Platform::IsInstalled());
    EXPECT_EQ(&Platform::GetProfile(), &platform.profile);
    platform.clock.Set({2026, 12, 12, 9, 30, 0});
    EXPECT_EQ(Platform::GetClock().Now().day, 12);
  }
  EXPECT_FALSE(Platform::IsInstalled());
}
