#include "PlanChartDrawing.h"

#include "CPlanChartLayout.h"
#include "PlanChartModes.h"
#include "ui/PrintHelpers.h"

namespace plan_chart {

namespace {

using Chart = CPlanChartLayout::Chart;
using Column = CPlanChartLayout::Column;

constexpr PrintColor kPlanGrey{180, 180, 180};
constexpr PrintColor kBackgroundGrey{200, 200, 200};
constexpr PrintColor kIstBlue{100, 100, 255};
constexpr int kRotated = 900;

PrintPen Solid(int width) { return PrintPen{width, kBlack, true, false}; }
PrintPen Dotted(int width) { return PrintPen{width, kBlack, true, true}; }
constexpr PrintPen kNoPen{0, kBlack, false, false};
PrintBrush Fill(const PrintColor& color) { return PrintBrush{color, false}; }
constexpr PrintBrush kHollow{kWhite, true};

void DrawText(CPrintSurface& surface, const CPrintFont& font, int align, int x, int y,
              const CStr& text) {
  surface.SelectFont(font);
  surface.SetTextAlign(align);
  surface.TextOut(x, y, text);
}

// The month labels below the plot, reading upwards, centred on their columns.
void DrawLabels(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                const Chart& chart, const CPlanSeries& series, int first, int below) {
  const int col = layout.GetColumnWidth();
  for (int i = 0; i < CPlanChartLayout::kColumns; ++i) {
    const Column& column = chart.columns[static_cast<std::size_t>(i)];
    if (!column.exists) continue;
    DrawText(surface, fonts.rotated, kAlignRight, column.x + (col - fonts.h) / 2,
             chart.frame.bottom + below, series.GetAt(first + i).Label);
  }
}

void DrawTitle(CPrintSurface& surface, const ChartFonts& fonts, const Chart& chart, int c,
               int x) {
  DrawText(surface, fonts.rotated, kAlignCenter, x, (chart.frame.top + chart.frame.bottom) / 2,
           PlanChartModes[static_cast<std::size_t>(c)]);
}

CStr TickText(std::int64_t value) { return CStr::Format("%lld", static_cast<long long>(value)); }

// ---- screen

void FillBands(CPrintSurface& surface, const CPlanChartLayout& layout, PrintSize client,
               const PrintColor& window, bool aboveAndBelow) {
  const PrintRect& left = layout.GetChart(0).frame;
  const PrintRect& right = layout.GetChart(1).frame;
  if (aboveAndBelow) {
    surface.FillRect(0, 0, client.cx, left.top, window);
    surface.FillRect(0, left.bottom + 1, client.cx, client.cy, window);
    return;
  }
  surface.FillRect(0, left.top, left.left, left.bottom + 1, window);
  surface.FillRect(left.right + 1, left.top, right.left, left.bottom + 1, window);
  surface.FillRect(right.right + 1, left.top, client.cx, left.bottom + 1, window);
}

void DrawScreenAxis(CPrintSurface& surface, const ChartFonts& fonts, const Chart& chart) {
  surface.SelectPen(Solid(1));
  const PrintRect& frame = chart.frame;
  for (const CPlanChartLayout::Tick& tick : chart.ticks) {
    surface.Line(frame.left - (tick.major ? 6 : 3), tick.y, frame.left, tick.y);
    surface.Line(frame.right + 1, tick.y, frame.right + (tick.major ? 7 : 4), tick.y);
    if (tick.major) {
      DrawText(surface, fonts.normal, kAlignRight, frame.left - 9, tick.y - fonts.h / 2,
               TickText(tick.value));
    }
  }
}

void DrawScreenBars(CPrintSurface& surface, const CPlanChartLayout& layout, const Chart& chart) {
  const int col = layout.GetColumnWidth();
  const PrintRect& frame = chart.frame;
  for (const Column& column : chart.columns) {
    surface.SelectPen(Solid(1));
    surface.SelectBrush(Fill(kPlanGrey));
    surface.Rectangle(column.x, column.planTop, column.x + col + 1, frame.bottom + 1);
    surface.SelectPen(kNoPen);
    surface.SelectBrush(Fill(kBackgroundGrey));
    surface.Rectangle(column.x + 1, frame.top, column.x + col + 2, column.planTop + 1);
    surface.SelectPen(Solid(1));
    surface.SelectBrush(Fill(kIstBlue));
    surface.Rectangle(column.x + layout.GetQuarter(), column.istTop, column.x + col + 1,
                      frame.bottom + 1);
  }
}

void DrawFrame(CPrintSurface& surface, const PrintRect& frame, const PrintPen& pen, int edge) {
  surface.SelectPen(pen);
  surface.SelectBrush(kHollow);
  surface.Rectangle(frame.left, frame.top, frame.right + edge, frame.bottom + edge);
}

void DrawScreenGrid(CPrintSurface& surface, const Chart& chart, double maximum) {
  surface.SelectPen(Dotted(1));
  for (const CPlanChartLayout::Tick& tick : chart.ticks) {
    if (tick.major && tick.value > 0 && static_cast<double>(tick.value) < maximum) {
      surface.Line(chart.frame.left, tick.y, chart.frame.right, tick.y);
    }
  }
}

// ---- paper

void PrintBars(CPrintSurface& surface, const CPlanChartLayout& layout, const Chart& chart) {
  const int col = layout.GetColumnWidth();
  surface.SelectPen(Solid(25));
  for (const Column& column : chart.columns) {
    surface.SelectBrush(Fill(kPlanGrey));
    surface.Rectangle(column.x, column.planTop, column.x + col + 1, chart.frame.bottom - 1);
    surface.SelectBrush(Fill(kIstBlue));
    surface.Rectangle(column.x + layout.GetQuarter(), column.istTop, column.x + col + 1,
                      chart.frame.bottom - 1);
  }
}

void PrintAxis(CPrintSurface& surface, const ChartFonts& fonts, const Chart& chart) {
  const PrintRect& frame = chart.frame;
  for (const CPlanChartLayout::Tick& tick : chart.ticks) {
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

}  // namespace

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

void PaintScreen(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                 const CPlanSeries& series, int first, PrintSize client,
                 const PrintColor& window) {
  const CSurfaceStateGuard guard(surface);
  FillBands(surface, layout, client, window, true);
  for (int c = 0; c < 2; ++c) {
    DrawLabels(surface, fonts, layout, layout.GetChart(c), series, first, 5);
  }
  FillBands(surface, layout, client, window, false);
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    DrawTitle(surface, fonts, chart, c, chart.frame.left - 14 * fonts.m);
    DrawScreenAxis(surface, fonts, chart);
  }
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    if (layout.HasBars()) DrawScreenBars(surface, layout, chart);
    DrawFrame(surface, chart.frame, Solid(1), 1);
  }
  for (int c = 0; c < 2; ++c) {
    DrawScreenGrid(surface, layout.GetChart(c), series.GetAxisMaximum(c));
  }
}

void PrintCharts(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                 const CPlanSeries& series, int first) {
  const CSurfaceStateGuard guard(surface);
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    if (layout.HasBars()) PrintBars(surface, layout, chart);
    DrawLabels(surface, fonts, layout, chart, series, first, -250);
    DrawFrame(surface, chart.frame, Solid(35), 0);
  }
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    DrawTitle(surface, fonts, chart, c, chart.frame.left - 17 * fonts.m);
    PrintAxis(surface, fonts, chart);
  }
}

}  // namespace plan_chart
