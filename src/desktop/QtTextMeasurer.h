#pragma once

#include <QFontMetrics>

#include "text/TextMeasurer.h"

// Measures text in pixels with a font on screen.
class QtTextMeasurer : public TextMeasurer {
 public:
  explicit QtTextMeasurer(const QFont& font);
  int TextExtent(const CStr& text) const override;
  int AverageCharWidth() const override;

 private:
  QFontMetrics metrics_;
};
