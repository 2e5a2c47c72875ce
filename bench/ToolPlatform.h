#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "AnsweringPrompts.h"
#include "SystemClock.h"
#include "platform/FixedClock.h"
#include "platform/MemoryProfile.h"
#include "platform/ScriptedCurrencyQuestion.h"

// The platform services of the command-line tools, installed for the
// object's lifetime: an in-memory profile, prompts that answer every box and
// keep it, the machine's clock or a fixed day, and a currency question that
// declines (amounts stay as stored) unless factors are chosen.
class ToolPlatform {
 public:
  // answers: how the loader's and all other questions are answered; today:
  // the day the clock stands at (00:00), else the machine's clock.
  ToolPlatform(const LoaderAnswers& answers, const std::optional<LocalTime>& today);
  // decline: answer questions with Cancel or No, the loader's as well
  // (except that an older or converted file is never written back).
  ToolPlatform(bool decline, const std::optional<LocalTime>& today);
  ~ToolPlatform();
  ToolPlatform(const ToolPlatform&) = delete;
  ToolPlatform& operator=(const ToolPlatform&) = delete;

  const std::vector<ScriptedPrompts::Shown>& Boxes() const { return prompts_.Boxes(); }

 private:
  MemoryProfile profile_;
  AnsweringPrompts prompts_;
  SystemClock systemClock_;
  FixedClock fixedClock_;
  ScriptedCurrencyQuestion currency_;
};

// "YYYY-MM-DD" as that day at 00:00; nothing unless it names a calendar day
// the program accepts.
std::optional<LocalTime> ParseDay(std::string_view text);
