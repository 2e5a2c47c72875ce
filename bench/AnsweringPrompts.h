#pragma once

#include "platform/ScriptedPrompts.h"

// The prompts of the command-line tools: every box is kept as the scripted
// prompts keep it and answered without a person, with its first button (OK,
// Yes), or when declining with Cancel or No (a plain notice gets its OK).
class AnsweringPrompts : public ScriptedPrompts {
 public:
  explicit AnsweringPrompts(bool decline) : decline_(decline) {}

  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;

  // The declining answer to a box with these buttons.
  static PromptAnswer DecliningAnswer(PromptButtons buttons);

 private:
  bool decline_;
};
