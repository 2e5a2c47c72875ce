#pragma once

#include <array>
#include <cstdint>

#include "text/CStr.h"

// Values the printing surface works with. Printouts measure in hundredths of
// a millimetre with y growing upwards, so a rectangle's bottom lies below its
// top and its height is negative; on screen the units are pixels, y down.

struct PrintColor {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const PrintColor&, const PrintColor&) = default;
};

struct PrintPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PrintPoint&, const PrintPoint&) = default;
};

struct PrintSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const PrintSize&, const PrintSize&) = default;
};

struct PrintRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  // Negative on a page (y up).
  int Height() const { return bottom - top; }
  friend bool operator==(const PrintRect&, const PrintRect&) = default;
};

// Text alignment: the reference point is the text's top edge at its left
// end, right end or centre.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 2;
inline constexpr int kAlignCenter = 6;

// A font by the program's face name ("Arial", "Arial Fett", "Arial Kursiv",
// "Arial Narrow"), its size in tenths of a point and the angle of its text
// in tenths of a degree, counter-clockwise (900: the text runs upwards).
// A font without a face is the surface's default font.
struct CPrintFont {
  CStr face;
  int size = 0;
  int angle = 0;
  friend bool operator==(const CPrintFont&, const CPrintFont&) = default;
};

// A solid pen, or a dotted one; width 0 is the thinnest line the device
// draws. An invisible pen draws nothing.
struct PrintPen {
  int width = 0;
  PrintColor color;
  bool visible = true;
  bool dotted = false;
  friend bool operator==(const PrintPen&, const PrintPen&) = default;
};

// A solid fill, none (hollow), or an 8 × 8 pattern repeated over the area:
// one byte a row from the top, the leftmost pixel the highest bit; a 0 bit
// takes the text colour, a 1 bit the brush's colour.
struct PrintBrush {
  PrintColor color{255, 255, 255};
  bool hollow = false;
  bool patterned = false;
  std::array<std::uint8_t, 8> pattern{};
  friend bool operator==(const PrintBrush&, const PrintBrush&) = default;
};

inline constexpr PrintColor kBlack{0, 0, 0};
inline constexpr PrintColor kWhite{255, 255, 255};
