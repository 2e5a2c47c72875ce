#include "ScriptedPrompts.h"

#include <string>

ProgramEnded::ProgramEnded(int exitCode)
    : std::runtime_error("program ended with exit code " + std::to_string(exitCode)),
      exitCode_(exitCode) {}

namespace {

PromptAnswer FirstButton(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
    case PromptButtons::RetryCancel: return PromptAnswer::Retry;
    default: return PromptAnswer::Ok;
  }
}

}  // namespace

PromptAnswer ScriptedPrompts::Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                                  PromptButtons buttons) {
  shown_.push_back({text, caption, icon, buttons});
  if (answers_.empty()) {
    // A plain notice needs no decision; anything else should have been scripted.
    if (buttons != PromptButtons::Ok) ++unanswered_;
    return FirstButton(buttons);
  }
  const PromptAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedPrompts::EndProgram(int exitCode) {
  endedWith_ = exitCode;
  throw ProgramEnded(exitCode);
}

void ScriptedPrompts::Reset() {
  answers_.clear();
  shown_.clear();
  unanswered_ = 0;
  endedWith_ = -1;
}
