#pragma once

#include "LoaderAnswers.h"
#include "platform/ScriptedPrompts.h"

// The prompts of the command-line tools: every box is kept as the scripted
// prompts keep it and answered without a person. The loader's questions get
// the answers chosen for them; every other question its first button (OK,
// Yes), or when declining Cancel or No (a plain notice gets its OK).
class AnsweringPrompts : public ScriptedPrompts {
 public:
  explicit AnsweringPrompts(const LoaderAnswers& answers) : answers_(answers) {}

  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;

  // The declining answer to a box with these buttons.
  static PromptAnswer DecliningAnswer(PromptButtons buttons);

 private:
  // The answer chosen for one of the loader's questions; none for any other box.
  std::optional<bool> LoaderChoice(const CStr& text) const;

  LoaderAnswers answers_;
};
