#pragma once

#include "Platform.h"
#include "text/CStr.h"

// The start-up dialog's status line and progress bar: each step shows its
// text and advances the bar by one.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Step(const CStr& text) = 0;
};

// Shows a step on the installed progress; without one, nowhere.
inline void ShowProgressStep(const CStr& text) {
  if (Progress* progress = Platform::GetProgress()) progress->Step(text);
}
