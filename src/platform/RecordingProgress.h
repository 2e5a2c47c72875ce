#pragma once

#include <vector>

#include "Progress.h"

// Keeps the texts of every progress step.
class RecordingProgress : public Progress {
 public:
  void Step(const CStr& text) override { steps_.push_back(text); }
  const std::vector<CStr>& Steps() const { return steps_; }

 private:
  std::vector<CStr> steps_;
};
