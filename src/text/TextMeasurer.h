#pragma once

class CStr;

// Measures text with the font currently chosen for a screen or a printer, in
// that surface's units (pixels, or hundredths of a millimetre when printing).
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int TextExtent(const CStr& text) const = 0;
  virtual int AverageCharWidth() const = 0;
};
