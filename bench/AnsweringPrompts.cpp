#include "AnsweringPrompts.h"

PromptAnswer AnsweringPrompts::Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                                   PromptButtons buttons) {
  if (decline_) Script(DecliningAnswer(buttons));
  return ScriptedPrompts::Ask(text, caption, icon, buttons);
}

PromptAnswer AnsweringPrompts::DecliningAnswer(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::Ok:
      return PromptAnswer::Ok;
    case PromptButtons::YesNo:
      return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
      return PromptAnswer::Cancel;
  }
  return PromptAnswer::Cancel;
}
