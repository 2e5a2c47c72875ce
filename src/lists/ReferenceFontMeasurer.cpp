#include "ReferenceFontMeasurer.h"

#include "text/CStr.h"

namespace {

struct CharWidth {
  unsigned char c;
  int width;
};

// The reference font's characters that are not as wide as its average one.
// Its digits are all of the average width.
constexpr CharWidth kNarrowAndWide[] = {
    {' ', 3}, {'.', 3}, {',', 3}, {':', 3}, {'/', 3}, {'[', 3}, {']', 3},
    {'-', 4}, {'(', 4}, {')', 4}, {'%', 9},
};

}  // namespace

int ReferenceFontMeasurer::CharWidth(unsigned char c) {
  for (const auto& entry : kNarrowAndWide) {
    if (entry.c == c) return entry.width;
  }
  return kAverageCharWidth;
}

int ReferenceFontMeasurer::TextExtent(const CStr& text) const {
  int extent = 0;
  for (int i = 0; i < text.GetLength(); ++i) extent += CharWidth(text.GetAt(i));
  return extent;
}
