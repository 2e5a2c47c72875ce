#pragma once

#include "platform/Prompts.h"

// Message boxes on screen, modal to the application.
class QtPrompts : public Prompts {
 public:
  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;
  [[noreturn]] void EndProgram(int exitCode) override;
};
