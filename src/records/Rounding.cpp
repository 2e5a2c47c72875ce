#include "Rounding.h"

#include <cmath>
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

// The integer part of the "%f" text of x (six decimals, rounded to the
// nearest), computed without the text; x lies below 2^53 in magnitude. The
// text's integer part is the truncated value, one further from zero when the
// fraction rounds up to 1.000000, that is when it exceeds 0.9999995. No
// double lies exactly on that bound, so the comparison is strict; it is made
// exactly with the product's rounding error from fma.
std::int64_t TruncateThroughText(double x) {
  const double whole = std::trunc(x);
  const double fraction = std::fabs(x - whole);  // exact
  constexpr double kScale = 2000000.0;
  constexpr double kBound = 1999999.0;  // 0.9999995 * kScale
  const double scaled = fraction * kScale;
  const bool carries =
      scaled > kBound || (scaled == kBound && std::fma(fraction, kScale, -scaled) > 0);
  const std::int64_t magnitude = static_cast<std::int64_t>(std::fabs(whole)) + (carries ? 1 : 0);
  return x < 0 ? -magnitude : magnitude;
}

// 10^n: exact from the table for 0..22, where every power is a double.
double PowerOfTen(int n) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n >= 0 && n <= 22) return kPowers[n];
  return std::pow(10.0, n);
}

}  // namespace

double Round(double x, int n) {
  const double p = PowerOfTen(n);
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
