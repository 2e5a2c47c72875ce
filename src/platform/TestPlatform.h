#pragma once

#include "FixedClock.h"
#include "MemoryProfile.h"
#include "ScriptedCurrencyQuestion.h"
#include "ScriptedPrompts.h"

// The doubles of every platform service, installed for the lifetime of the
// object (one test at a time).
class TestPlatform {
 public:
  TestPlatform();
  ~TestPlatform();
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  MemoryProfile profile;
  ScriptedPrompts prompts;
  FixedClock clock;
  ScriptedCurrencyQuestion currency;
};
