#include "CColumnScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ReferenceFontMeasurer.h"
#include "text/CStr.h"
#include "text/TextMeasurer.h"

namespace {

// What the lists' columns hold, one text of each kind: the letters of the
// titles and names, digits, a date, an amount and a percentage with their
// units, a signed figure.
constexpr const char* kRepresentativeTexts[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
    "0123456789",
    "31.12.2026",
    "+12345,67 [€]",
    "+16566,7 [%]",
    "-1404000,00",
};

// A double rounded half away from zero, kept within the 32-bit range.
int RoundedInt(double value) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::round(value), kLow, kHigh));
}

}  // namespace

CColumnScale::CColumnScale(double factor)
    : factor_(std::isfinite(factor) && factor > 0.0 ? factor : 1.0) {}

CColumnScale CColumnScale::FromMeasurer(const TextMeasurer& dialogFont, int cellRoom) {
  const ReferenceFontMeasurer reference;
  double widest = 0.0;
  for (const char* text : kRepresentativeTexts) {
    const CStr sample(text);
    const double shown = dialogFont.TextExtent(sample);
    const double laidOut = reference.TextExtent(sample);
    widest = std::max({widest, shown / laidOut, (shown + cellRoom) / (laidOut + kReferenceCellRoom)});
  }
  return CColumnScale(widest);
}

int CColumnScale::ToScreen(int referenceWidth) const { return RoundedInt(referenceWidth * factor_); }

int CColumnScale::ToReference(int screenWidth) const { return RoundedInt(screenWidth / factor_); }

int CColumnScale::ReferenceAtLeast(int screenWidth) const {
  int reference = std::max(ToReference(screenWidth), 0);
  while (ToScreen(reference) < screenWidth) ++reference;
  while (reference > 0 && ToScreen(reference - 1) >= screenWidth) --reference;
  return reference;
}
