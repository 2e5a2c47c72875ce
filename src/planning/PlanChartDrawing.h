#pragma once

#include "CPlanChartLayout.h"
#include "ui/CPrintSurface.h"
#include "ui/ChartAxis.h"

// Drawing the two planning charts of one kind from their layout: on the
// screen with the grey column backgrounds and the window-coloured bands
// around the plots, on paper with thicker lines and without backgrounds.
namespace plan_chart {

// The chart fonts, the turned one for the labels and titles.
using chart_axis::ChartFonts;

// The screen: a client area of width × height pixels, the bands in the
// window colour.
void PaintScreen(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                 const CPlanSeries& series, int first, PrintSize client,
                 const PrintColor& window);

// The page body below the header.
void PrintCharts(CPrintSurface& surface, const ChartFonts& fonts, const CPlanChartLayout& layout,
                 const CPlanSeries& series, int first);

}  // namespace plan_chart
