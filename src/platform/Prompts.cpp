#include "Prompts.h"

void Prompts::ShowError(const CStr& text, const CStr& caption) {
  Ask(text, caption, PromptIcon::Error, PromptButtons::Ok);
}

void Prompts::ShowInfo(const CStr& text, const CStr& caption) {
  Ask(text, caption, PromptIcon::Information, PromptButtons::Ok);
}

bool Prompts::AskYesNo(const CStr& text, const CStr& caption) {
  return Ask(text, caption, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool Prompts::AskOkCancel(const CStr& text, const CStr& caption) {
  return Ask(text, caption, PromptIcon::Question, PromptButtons::OkCancel) == PromptAnswer::Ok;
}
