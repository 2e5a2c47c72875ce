#include "CColumnScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/CStr.h"
#include "text/TextMeasurer.h"

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr const char* kDigits = "0123456789";

// The measurer's average character width over the text.
double AverageWidth(const TextMeasurer& measurer, const char* text) {
  const CStr sample(text);
  return static_cast<double>(measurer.TextExtent(sample)) / sample.GetLength();
}

// A double rounded half away from zero, kept within the 32-bit range.
int RoundedInt(double value) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::round(value), kLow, kHigh));
}

}  // namespace

CColumnScale::CColumnScale(double factor)
    : factor_(std::isfinite(factor) && factor > 0.0 ? factor : 1.0) {}

CColumnScale CColumnScale::FromMeasurer(const TextMeasurer& dialogFont) {
  const double widest =
      std::max(AverageWidth(dialogFont, kLetters), AverageWidth(dialogFont, kDigits));
  return CColumnScale(widest / kReferenceCharWidth);
}

int CColumnScale::ToScreen(int referenceWidth) const { return RoundedInt(referenceWidth * factor_); }

int CColumnScale::ToReference(int screenWidth) const { return RoundedInt(screenWidth / factor_); }

int CColumnScale::ReferenceAtLeast(int screenWidth) const {
  int reference = std::max(ToReference(screenWidth), 0);
  while (ToScreen(reference) < screenWidth) ++reference;
  while (reference > 0 && ToScreen(reference - 1) >= screenWidth) --reference;
  return reference;
}
