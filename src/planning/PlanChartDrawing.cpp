#include "PlanChartDrawing.h"

#include "CPlanChartLayout.h"
#include "PlanChartModes.h"
#include "ui/PrintHelpers.h"

namespace plan_chart {

namespace {

using Chart = CPlanChartLayout::Chart;
using Column = CPlanChartLayout::Column;

constexpr PrintColor kPlanGrey{180, 180, 180};
constexpr PrintColor kIstBlue{100, 100, 255};
using chart_axis::DrawFrame;
using chart_axis::Fill;
using chart_axis::Solid;

// The month labels below the plot, reading upwards, centred on their columns.
void DrawLabels(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                const Chart& chart, const CPlanSeries& series, int first, int below) {
  const int col = layout.GetColumnWidth();
  for (int i = 0; i < CPlanChartLayout::kColumns; ++i) {
    const Column& column = chart.columns[static_cast<std::size_t>(i)];
    if (!column.exists) continue;
    chart_axis::DrawColumnLabel(surface, fonts, column.x, col, chart.frame.bottom + below,
                                series.GetAt(first + i).Label);
  }
}

void DrawTitle(CPrintSurface& surface, const ChartFonts& fonts, const Chart& chart, int c,
               int x) {
  surface.SelectFont(fonts.rotated);
  surface.SetTextAlign(kAlignCenter);
  surface.TextOut(x, (chart.frame.top + chart.frame.bottom) / 2,
                  PlanChartModes[static_cast<std::size_t>(c)]);
}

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

void DrawScreenBars(CPrintSurface& surface, const CPlanChartLayout& layout, const Chart& chart) {
  const int col = layout.GetColumnWidth();
  const PrintRect& frame = chart.frame;
  for (const Column& column : chart.columns) {
    chart_axis::DrawScreenBar(surface, frame, column.x, col, column.planTop, kPlanGrey);
    surface.SelectPen(Solid(1));
    surface.SelectBrush(Fill(kIstBlue));
    surface.Rectangle(column.x + layout.GetQuarter(), column.istTop, column.x + col + 1,
                      frame.bottom + 1);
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

}  // namespace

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
    chart_axis::DrawScreenAxis(surface, fonts, chart.frame, chart.ticks);
  }
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    if (layout.HasBars()) DrawScreenBars(surface, layout, chart);
    DrawFrame(surface, chart.frame, Solid(1), 1);
  }
  for (int c = 0; c < 2; ++c) {
    const Chart& chart = layout.GetChart(c);
    chart_axis::DrawScreenGrid(surface, chart.frame, chart.ticks, series.GetAxisMaximum(c));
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
    chart_axis::PrintAxis(surface, fonts, chart.frame, chart.ticks);
  }
}

}  // namespace plan_chart
