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

  // Installs another profile and, when given, other prompts in place of the
  // doubles' own; the clock stays. Null puts the doubles' own back.
  void InstallInstead(Profile* otherProfile, Prompts* otherPrompts = nullptr);

  MemoryProfile profile;
  ScriptedPrompts prompts;
  FixedClock clock;
  ScriptedCurrencyQuestion currency;
};
