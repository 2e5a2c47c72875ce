#include "Rounding.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kExactLimit = 9007199254740992.0;  // 2^53

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads an optional sign and decimal digits at the start of text (after
// blanks); saturates at the limits of 64 bits. Returns false without digits.
bool LeadingInteger(std::string_view text, std::int64_t& value) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t magnitude = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits = true;
    const int d = text[i] - '0';
    magnitude = magnitude > (kMax - d) / 10 ? kMax : magnitude * 10 + d;
  }
  value = negative ? -magnitude : magnitude;
  return digits;
}

std::int32_t Saturate32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// The integer part of x through its "%f" text; x lies below 2^53 in magnitude.
std::int64_t TruncateThroughText(double x) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", x);
  std::int64_t value = 0;
  LeadingInteger(buffer, value);
  return value;
}

}  // namespace

double Round(double x, int n) {
  const double p = std::pow(10.0, n);
  const double scaled = x * p;
  if (!std::isfinite(x) || !std::isfinite(scaled) || std::fabs(scaled) >= kExactLimit) return x;
  const double t = x >= 0 ? scaled + 0.5 : scaled - 0.5;
  return static_cast<double>(TruncateThroughText(t)) / p;
}

double RoundAmount(double a, double b) { return Round(a * b, 2); }

std::int32_t Truncate(double x) {
  if (std::isnan(x)) return 0;
  if (std::fabs(x) >= kExactLimit) {
    return x > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  }
  return Saturate32(TruncateThroughText(x));
}

std::int32_t TextToInt(std::string_view text) {
  std::int64_t value = 0;
  LeadingInteger(text, value);
  return Saturate32(value);
}

void ConvertAmount(double* amount, double mul, double div) {
  if (amount == nullptr || div == 0) return;
  const double converted = Round(mul * *amount / div, 2);
  if (std::isfinite(converted)) *amount = converted;
}

double CalcPercent(double a, double b) { return b > 0 ? Round(a / b, 2) : 0.0; }

double CalcIncrease(double a, double b) {
  if (a == b) return 0.0;
  if (b == 0) return kIncreaseMarker;
  return Round((a - b) / b * 100.0, 2);
}
