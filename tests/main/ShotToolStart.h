#pragma once

#include <QDir>
#include <memory>

#include "WindowWays.h"
#include "platform/TestPlatform.h"

// The start the picture tools share: their command line `OUT_DIR
// [YYYY-MM-DD]`, the clock standing at that day (10 o'clock; 13.12.2026
// without one), and the program with every feature started in the working
// directory on the test platform. The application object must exist first.
class ShotToolStart {
 public:
  ShotToolStart(int argc, char* argv[], const char* tool);

  // 0 once the program runs; else what the tool ends with, after it said why.
  int Failure() const { return failure_; }
  FullApp& App() { return *app_; }
  const QDir& Out() const { return out_; }

 private:
  TestPlatform platform_;
  std::unique_ptr<FullApp> app_;
  QDir out_;
  int failure_ = 0;
};
