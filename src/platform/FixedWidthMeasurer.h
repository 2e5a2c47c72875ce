#pragma once

#include <array>

#include "text/TextMeasurer.h"

// Measures every character with a fixed width, unless a width of its own was
// set for it; the average width can be set apart.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  explicit FixedWidthMeasurer(int width = 10);
  int TextExtent(const CStr& text) const override;
  int AverageCharWidth() const override { return average_; }

  void SetCharWidth(unsigned char c, int width) { widths_[c] = width; }
  void SetAverage(int average) { average_ = average; }

 private:
  std::array<int, 256> widths_{};
  int average_;
};
