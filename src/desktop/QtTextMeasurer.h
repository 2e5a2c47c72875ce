#pragma once

#include <QFontMetrics>
#include <QFontMetricsF>

#include "text/TextMeasurer.h"

// Measures text in pixels with a font on screen: a text's extent is the
// width it takes when painted, rounded up, so that a place measured for it
// holds it whole (a text of fractional width is painted shortened, with an
// ellipsis, where it lacks the fraction of a pixel).
class QtTextMeasurer : public TextMeasurer {
 public:
  explicit QtTextMeasurer(const QFont& font);
  int TextExtent(const CStr& text) const override;
  int AverageCharWidth() const override;

 private:
  QFontMetrics metrics_;
  QFontMetricsF exact_;
};
