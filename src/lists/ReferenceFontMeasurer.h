#pragma once

#include "text/TextMeasurer.h"

// Measures text as the 8-point dialog font on a 96-dpi screen shows it, the
// font the lists' column widths are laid out for. It knows the widths of
// the characters figures are made of (digits, separators, signs, brackets,
// the percent and euro signs and the quotes around a date); every other
// character counts as the font's average character of 6 pixels, as a
// column title's letters do on average.
class ReferenceFontMeasurer : public TextMeasurer {
 public:
  // The average character width of the reference font, in pixels.
  static constexpr int kAverageCharWidth = 6;

  int TextExtent(const CStr& text) const override;
  int AverageCharWidth() const override { return kAverageCharWidth; }

  // The reference font's width of the Windows-1252 character.
  static int CharWidth(unsigned char c);
};
