#pragma once

#include "platform/Prompts.h"

class QMessageBox;
class QWidget;

// The message box of a question or message, modal to the application, not
// yet shown: wide enough that its text breaks only at its own line ends
// (while the longest line fits the screen) and that its caption shows whole.
QMessageBox* CreatePromptBox(const CStr& text, const CStr& caption, PromptIcon icon,
                             PromptButtons buttons, QWidget* parent);

// Message boxes on screen, modal to the application.
class QtPrompts : public Prompts {
 public:
  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;
  [[noreturn]] void EndProgram(int exitCode) override;
};
