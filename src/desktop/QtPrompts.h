#pragma once

#include "PromptBox.h"
#include "platform/Prompts.h"

class QWidget;

// The message box of a question or message, modal to the application, not
// yet shown: wide enough that its text breaks only at its own line ends
// (while the longest line fits the screen) and that its caption shows whole.
// The placement, when given, places it as it opens.
QMessageBox* CreatePromptBox(const CStr& text, const CStr& caption, PromptIcon icon,
                             PromptButtons buttons, QWidget* parent,
                             PromptBox::Placement place = {});

// Message boxes on screen, modal to the application.
class QtPrompts : public Prompts {
 public:
  // Each box is placed by the placement given (none: as Qt and the window
  // manager place it), over the active window.
  explicit QtPrompts(PromptBox::Placement place = {});

  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;
  [[noreturn]] void EndProgram(int exitCode) override;

 private:
  PromptBox::Placement place_;
};
