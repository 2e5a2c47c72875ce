#include "AnsweringPrompts.h"

namespace {

bool Holds(const CStr& text, const char* part) { return text.Find(CStr(part)) >= 0; }

}  // namespace

PromptAnswer AnsweringPrompts::Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                                   PromptButtons buttons) {
  if (const std::optional<bool> choice = LoaderChoice(text);
      choice && buttons == PromptButtons::OkCancel) {
    Script(*choice ? PromptAnswer::Ok : PromptAnswer::Cancel);
  } else if (answers_.decline) {
    Script(DecliningAnswer(buttons));
  }
  return ScriptedPrompts::Ask(text, caption, icon, buttons);
}

// The questions are told apart by their texts, as the loader words them.
std::optional<bool> AnsweringPrompts::LoaderChoice(const CStr& text) const {
  if (Holds(text, " enthält zu viele Datensätze!")) return answers_.shorten;
  if (Holds(text, " hat eine ältere Versionsnummer!")) return answers_.saveUpgraded;
  if (text.Find(CStr("Die aktualisierte ")) == 0) return answers_.saveConverted;
  return std::nullopt;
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
