#pragma once

#include <deque>
#include <vector>

#include "Prompts.h"

// Answers questions from a script and keeps every box it was shown, so tests
// can check captions and texts. A box without a scripted answer gets the
// first button (OK or Yes) and is counted as unanswered.
class ScriptedPrompts : public Prompts {
 public:
  struct Shown {
    CStr text;
    CStr caption;
    PromptIcon icon;
    PromptButtons buttons;
  };

  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override;

  void Script(PromptAnswer answer) { answers_.push_back(answer); }
  const std::vector<Shown>& Boxes() const { return shown_; }
  int Unanswered() const { return unanswered_; }
  int Pending() const { return static_cast<int>(answers_.size()); }
  void Reset();

 private:
  std::deque<PromptAnswer> answers_;
  std::vector<Shown> shown_;
  int unanswered_ = 0;
};
