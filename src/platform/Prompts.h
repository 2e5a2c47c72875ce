#pragma once

#include "text/CStr.h"

enum class PromptIcon { None, Error, Warning, Information, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// Message boxes and questions to the user. Texts and captions are the
// program's own, verbatim.
class Prompts {
 public:
  virtual ~Prompts() = default;

  virtual PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                           PromptButtons buttons) = 0;
  // Ends the program at once with the exit code; nothing is saved.
  [[noreturn]] virtual void EndProgram(int exitCode) = 0;

  void ShowError(const CStr& text, const CStr& caption) {
    Ask(text, caption, PromptIcon::Error, PromptButtons::Ok);
  }
  void ShowInfo(const CStr& text, const CStr& caption) {
    Ask(text, caption, PromptIcon::Information, PromptButtons::Ok);
  }
  bool AskYesNo(const CStr& text, const CStr& caption) {
    return Ask(text, caption, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
  }
  bool AskOkCancel(const CStr& text, const CStr& caption) {
    return Ask(text, caption, PromptIcon::Question, PromptButtons::OkCancel) == PromptAnswer::Ok;
  }
};
