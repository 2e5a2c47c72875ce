#pragma once

#include <deque>
#include <stdexcept>
#include <vector>

#include "Prompts.h"

// Thrown by the scripted prompts where the program would end.
class ProgramEnded : public std::runtime_error {
 public:
  explicit ProgramEnded(int exitCode);
  int ExitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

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
  // Records the exit code and throws ProgramEnded.
  [[noreturn]] void EndProgram(int exitCode) override;

  void Script(PromptAnswer answer) { answers_.push_back(answer); }
  const std::vector<Shown>& Boxes() const { return shown_; }
  int Unanswered() const { return unanswered_; }
  int Pending() const { return static_cast<int>(answers_.size()); }
  // The exit code the program was ended with, -1 when it was not ended.
  int EndedWith() const { return endedWith_; }
  void Reset();

 private:
  std::deque<PromptAnswer> answers_;
  std::vector<Shown> shown_;
  int unanswered_ = 0;
  int endedWith_ = -1;
};
