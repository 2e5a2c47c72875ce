#include "TrendChartDrawing.h"

namespace trend_chart {

namespace {

using chart_axis::Fill;
using chart_axis::Solid;
using Column = CTrendChartLayout::Column;

constexpr PrintColor kBarBlue{100, 100, 255};

// The labels of the existing visible months below the plot.
void DrawLabels(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                const CTrendChartLayout& layout, const CTrendSeries& series, int first, int y) {
  for (int k = 0; k < CTrendChartLayout::kColumns; ++k) {
    const Column& column = layout.GetColumns()[static_cast<std::size_t>(k)];
    if (column.exists) {
      chart_axis::DrawColumnLabel(surface, fonts, column.x, layout.GetColumnWidth(), y,
                                  series.GetAt(first + k).label);
    }
  }
}

void FillBands(CPrintSurface& surface, const PrintRect& frame, PrintSize client,
               const PrintColor& window) {
  surface.FillRect(0, 0, client.cx, frame.top, window);
  surface.FillRect(0, frame.bottom + 1, client.cx, client.cy, window);
  surface.FillRect(0, frame.top, frame.left, frame.bottom + 1, window);
  surface.FillRect(frame.right + 1, frame.top, client.cx, frame.bottom + 1, window);
}

void DrawScreenColumns(CPrintSurface& surface, const CTrendChartLayout& layout) {
  for (const Column& column : layout.GetColumns()) {
    chart_axis::DrawScreenBar(surface, layout.GetFrame(), column.x, layout.GetColumnWidth(),
                              column.barTop, kBarBlue);
  }
}

void DrawAverage(CPrintSurface& surface, const CTrendChartLayout& layout, int width) {
  surface.SelectPen(Solid(width));
  surface.Polyline(layout.AverageLine());
}

}  // namespace

void PaintScreen(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                 const CTrendChartLayout& layout, const CTrendSeries& series, int first,
                 PrintSize client, const PrintColor& window) {
  const CSurfaceStateGuard guard(surface);
  const PrintRect& frame = layout.GetFrame();
  FillBands(surface, frame, client, window);
  DrawLabels(surface, fonts, layout, series, first, frame.bottom + 5);
  chart_axis::DrawScreenAxis(surface, fonts, frame, layout.GetTicks());
  DrawScreenColumns(surface, layout);
  chart_axis::DrawFrame(surface, frame, Solid(1), 1);
  DrawAverage(surface, layout, 3);
  chart_axis::DrawScreenGrid(surface, frame, layout.GetTicks(), series.GetAxisMaximum());
}

void PrintChart(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                const CTrendChartLayout& layout, const CTrendSeries& series, int first) {
  const CSurfaceStateGuard guard(surface);
  const PrintRect& frame = layout.GetFrame();
  const int w = layout.GetColumnWidth();
  surface.SelectPen(Solid(25));
  surface.SelectBrush(Fill(kBarBlue));
  for (const Column& column : layout.GetColumns()) {
    surface.Rectangle(column.x, column.barTop, column.x + w + 1, frame.bottom - 1);
  }
  DrawLabels(surface, fonts, layout, series, first, frame.bottom - 250);
  DrawAverage(surface, layout, 80);
  chart_axis::DrawFrame(surface, frame, Solid(35), 0);
  chart_axis::PrintAxis(surface, fonts, frame, layout.GetTicks());
}

}  // namespace trend_chart
