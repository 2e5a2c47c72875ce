#include "QtTextMeasurer.h"

#include <cmath>

#include "QtText.h"

QtTextMeasurer::QtTextMeasurer(const QFont& font) : metrics_(font), exact_(font) {}

int QtTextMeasurer::TextExtent(const CStr& text) const {
  return static_cast<int>(std::ceil(exact_.horizontalAdvance(ToQString(text))));
}

int QtTextMeasurer::AverageCharWidth() const { return metrics_.averageCharWidth(); }
