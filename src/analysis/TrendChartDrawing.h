#pragma once

#include "CTrendChartLayout.h"
#include "CTrendSeries.h"
#include "ui/CPrintSurface.h"
#include "ui/ChartAxis.h"

// Drawing the trend chart from its layout: on the screen with grey empty
// columns and window-coloured bands around the plot, on paper with thicker
// lines and without backgrounds.
namespace trend_chart {

// The screen: a client area of the size, the bands in the window colour.
void PaintScreen(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                 const CTrendChartLayout& layout, const CTrendSeries& series, int first,
                 PrintSize client, const PrintColor& window);

// The page body below the header.
void PrintChart(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                const CTrendChartLayout& layout, const CTrendSeries& series, int first);

}  // namespace trend_chart
