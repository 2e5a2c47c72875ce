#include "FixedWidthMeasurer.h"

#include "text/CStr.h"

FixedWidthMeasurer::FixedWidthMeasurer(int width) : average_(width) { widths_.fill(width); }

int FixedWidthMeasurer::TextExtent(const CStr& text) const {
  int extent = 0;
  for (int i = 0; i < text.GetLength(); ++i) extent += widths_[text.GetAt(i)];
  return extent;
}
