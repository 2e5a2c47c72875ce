#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CPrintSurface.h"

// The pieces the bar charts of the planning and trend dialogs share: their
// fonts, the value axis with its ticks and numbers, the dotted grid, the
// plot frame and the month labels below the columns. Screen drawing is in
// pixels (y down), paper drawing in hundredths of a millimetre (y up).
namespace chart_axis {

// The chart fonts: "Arial" 9 pt, and the same turned to run upwards, with
// the text height h and the turned font's average character width m,
// measured on the surface.
struct ChartFonts {
  CPrintFont normal;
  CPrintFont rotated;
  int h = 0;
  int m = 0;
};
ChartFonts MakeFonts(CPrintSurface& surface);

struct Tick {
  std::int64_t value = 0;
  int y = 0;
  bool major = false;
};
// The ticks from 0 in minor steps while the value stays within the maximum,
// each at the y the function gives; none without steps.
std::vector<Tick> MakeTicks(int minor, int major, double maximum,
                            const std::function<int(double)>& yOf);

// The height of a plot frame in the direction of rising values (up: -1 on
// screen, +1 on the page).
inline int PlotHeight(const PrintRect& frame, int up) { return (frame.top - frame.bottom) * up; }

// The value axis of one plot: values from 0 at the bottom of the frame to
// the maximum at its top. A value at or below 0 (or none) lies on the bottom,
// one above the maximum on the top; without a maximum or a height every
// value lies on the bottom.
class ValueScale {
 public:
  ValueScale() = default;
  ValueScale(const PrintRect& frame, int up, double maximum);

  // The y of a value.
  int Y(double value) const;
  // The ticks from 0 in minor steps up to the maximum.
  std::vector<Tick> Ticks(int minor, int major) const;

 private:
  int bottom_ = 0;
  int height_ = 0;
  int up_ = 1;
  double maximum_ = 0.0;
  double perUnit_ = 0.0;
};

// Screen: ticks outwards on both sides of the frame (6 or 3 pixels left, 7 or
// 4 right), the major values as numbers left of them.
void DrawScreenAxis(CPrintSurface& surface, const ChartFonts& fonts, const PrintRect& frame,
                    const std::vector<Tick>& ticks);
// Screen: a column's bar in the colour from its top down to the bottom of
// the frame, and the light grey background above it up to the top.
void DrawScreenBar(CPrintSurface& surface, const PrintRect& frame, int x, int width, int top,
                   const PrintColor& color);
// Screen: dotted lines across the plot at the major values above 0 and
// below the maximum.
void DrawScreenGrid(CPrintSurface& surface, const PrintRect& frame, const std::vector<Tick>& ticks,
                    double maximum);
// Paper: thin ticks outwards on both sides (3 mm at major values, 1.5 mm
// else), the major values as numbers 5 mm left of the plot and dotted lines
// across it.
void PrintAxis(CPrintSurface& surface, const ChartFonts& fonts, const PrintRect& frame,
               const std::vector<Tick>& ticks);
// The frame around the plot, unfilled, its right and bottom edge moved out
// by edge units.
void DrawFrame(CPrintSurface& surface, const PrintRect& frame, const PrintPen& pen, int edge);
// A month label reading upwards, right-aligned, centred on the column at x of
// the width, its end at y.
void DrawColumnLabel(CPrintSurface& surface, const ChartFonts& fonts, int x, int width, int y,
                     const CStr& label);

PrintPen Solid(int width);
PrintPen Dotted(int width);
PrintBrush Fill(const PrintColor& color);
inline constexpr PrintPen kNoPen{0, kBlack, false, false};
inline constexpr PrintBrush kHollow{kWhite, true};

}  // namespace chart_axis
