#include "CPlanChartPrintout.h"

#include "CPlanChartLayout.h"
#include "PlanChartDrawing.h"

void CPlanChartPrintout::PrintBody(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                                   const PrintRect& body) const {
  CPlanChartLayout layout = CPlanChartLayout::ForPage(body, fonts.m, fonts.h);
  layout.Compute(series_, first_);
  plan_chart::PrintCharts(surface, fonts, layout, series_, first_);
}
