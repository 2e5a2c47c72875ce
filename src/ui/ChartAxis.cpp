#include "ChartAxis.h"

#include <algorithm>
#include <cmath>

namespace chart_axis {

namespace {

constexpr int kRotated = 900;
constexpr PrintColor kBackgroundGrey{200, 200, 200};

void DrawText(CPrintSurface& surface, const CPrintFont& font, int align, int x, int y,
              const CStr& text) {
  surface.SelectFont(font);
  surface.SetTextAlign(align);
  surface.TextOut(x, y, text);
}

CStr TickText(std::int64_t value) { return CStr::Format("%lld", static_cast<long long>(value)); }

}  // namespace

PrintPen Solid(int width) { return PrintPen{width, kBlack, true, false}; }
PrintPen Dotted(int width) { return PrintPen{width, kBlack, true, true}; }
PrintBrush Fill(const PrintColor& color) { return PrintBrush{color, false}; }

ChartFonts MakeFonts(CPrintSurface& surface) {
  ChartFonts fonts;
  fonts.h = CreatePrintFont(surface, fonts.normal, 90, "Arial");
  fonts.rotated = fonts.normal;
  fonts.rotated.angle = kRotated;
  const CSurfaceStateGuard guard(surface);
  surface.SelectFont(fonts.rotated);
  fonts.m = surface.GetFontMetrics().averageCharWidth;
  return fonts;
}

std::vector<Tick> MakeTicks(int minor, int major, double maximum,
                            const std::function<int(double)>& yOf) {
  std::vector<Tick> ticks;
  if (minor <= 0 || major <= 0) return ticks;
  for (std::int64_t v = 0; static_cast<double>(v) <= maximum; v += minor) {
    ticks.push_back({v, yOf(static_cast<double>(v)), v % major == 0});
  }
  return ticks;
}

ValueScale::ValueScale(const PrintRect& frame, int up, double maximum)
    : bottom_(frame.bottom), height_(PlotHeight(frame, up)), up_(up), maximum_(maximum) {
  perUnit_ = maximum > 0.0 && height_ > 0 ? height_ / maximum : 0.0;
}

int ValueScale::Y(double value) const {
  const double scaled = value * perUnit_;
  int offset = 0;
  if (scaled >= height_) {
    offset = std::max(height_, 0);
  } else if (scaled > 0.0) {
    offset = static_cast<int>(std::trunc(scaled));
  }
  return bottom_ + offset * up_;
}

std::vector<Tick> ValueScale::Ticks(int minor, int major) const {
  return MakeTicks(minor, major, maximum_, [this](double v) { return Y(v); });
}

void DrawScreenAxis(CPrintSurface& surface, const ChartFonts& fonts, const PrintRect& frame,
                    const std::vector<Tick>& ticks) {
  surface.SelectPen(Solid(1));
  for (const Tick& tick : ticks) {
    surface.Line(frame.left - (tick.major ? 6 : 3), tick.y, frame.left, tick.y);
    surface.Line(frame.right + 1, tick.y, frame.right + (tick.major ? 7 : 4), tick.y);
    if (tick.major) {
      DrawText(surface, fonts.normal, kAlignRight, frame.left - 9, tick.y - fonts.h / 2,
               TickText(tick.value));
    }
  }
}

void DrawScreenBar(CPrintSurface& surface, const PrintRect& frame, int x, int width, int top,
                   const PrintColor& color) {
  surface.SelectPen(Solid(1));
  surface.SelectBrush(Fill(color));
  surface.Rectangle(x, top, x + width + 1, frame.bottom + 1);
  surface.SelectPen(kNoPen);
  surface.SelectBrush(Fill(kBackgroundGrey));
  surface.Rectangle(x + 1, frame.top, x + width + 2, top + 1);
}

void DrawScreenGrid(CPrintSurface& surface, const PrintRect& frame, const std::vector<Tick>& ticks,
                    double maximum) {
  surface.SelectPen(Dotted(1));
  for (const Tick& tick : ticks) {
    if (tick.major && tick.value > 0 && static_cast<double>(tick.value) < maximum) {
      surface.Line(frame.left, tick.y, frame.right, tick.y);
    }
  }
}

void PrintAxis(CPrintSurface& surface, const ChartFonts& fonts, const PrintRect& frame,
               const std::vector<Tick>& ticks) {
  for (const Tick& tick : ticks) {
    surface.SelectPen(Solid(1));
    surface.Line(frame.left - (tick.major ? 300 : 150), tick.y, frame.left, tick.y);
    surface.Line(frame.right + 1, tick.y, frame.right + (tick.major ? 301 : 151), tick.y);
    if (!tick.major) continue;
    DrawText(surface, fonts.normal, kAlignRight, frame.left - 500, tick.y + fonts.h / 2,
             TickText(tick.value));
    surface.SelectPen(Dotted(1));
    surface.Line(frame.left, tick.y, frame.right, tick.y);
  }
}

void DrawFrame(CPrintSurface& surface, const PrintRect& frame, const PrintPen& pen, int edge) {
  surface.SelectPen(pen);
  surface.SelectBrush(kHollow);
  surface.Rectangle(frame.left, frame.top, frame.right + edge, frame.bottom + edge);
}

void DrawColumnLabel(CPrintSurface& surface, const ChartFonts& fonts, int x, int width, int y,
                     const CStr& label) {
  DrawText(surface, fonts.rotated, kAlignRight, x + (width - fonts.h) / 2, y, label);
}

}  // namespace chart_axis
