#include "ToolPlatform.h"

#include <cstdio>
#include <string>

#include "platform/Platform.h"
#include "records/CDatum.h"

namespace {

LoaderAnswers Declining(bool decline) {
  LoaderAnswers answers;
  answers.decline = decline;
  answers.shorten = !decline;
  return answers;
}

}  // namespace

ToolPlatform::ToolPlatform(bool decline, const std::optional<LocalTime>& today)
    : ToolPlatform(Declining(decline), today) {}

ToolPlatform::ToolPlatform(const LoaderAnswers& answers, const std::optional<LocalTime>& today)
    : prompts_(answers) {
  Clock* clock = &systemClock_;
  if (today) {
    fixedClock_.Set(*today);
    clock = &fixedClock_;
  }
  if (answers.currency) {
    currency_.Accept(answers.currency->multiplier, answers.currency->divisor);
  } else {
    currency_.Decline();
  }
  Platform::Install(&profile_, &prompts_, clock);
  Platform::SetCurrencyQuestion(&currency_);
}

ToolPlatform::~ToolPlatform() { Platform::Uninstall(); }

std::optional<LocalTime> ParseDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  const std::string digits(text);
  LocalTime day;
  day.year = std::stoi(digits.substr(0, 4));
  day.month = std::stoi(digits.substr(5, 2));
  day.day = std::stoi(digits.substr(8, 2));
  if (!CDatum(day.year, day.month, day.day).IsValidInRange(false)) return std::nullopt;
  return day;
}
