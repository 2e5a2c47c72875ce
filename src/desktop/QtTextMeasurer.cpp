#include "QtTextMeasurer.h"

#include "QtText.h"

QtTextMeasurer::QtTextMeasurer(const QFont& font) : metrics_(font) {}

int QtTextMeasurer::TextExtent(const CStr& text) const {
  return metrics_.horizontalAdvance(ToQString(text));
}

int QtTextMeasurer::AverageCharWidth() const { return metrics_.averageCharWidth(); }
