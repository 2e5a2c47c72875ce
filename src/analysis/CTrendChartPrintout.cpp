#include "CTrendChartPrintout.h"

#include "CTrendChartLayout.h"
#include "TrendChartDrawing.h"

void CTrendChartPrintout::PrintBody(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                                    const PrintRect& body) const {
  CTrendChartLayout layout = CTrendChartLayout::ForPage(body, fonts.m);
  layout.Compute(series_, first_);
  trend_chart::PrintChart(surface, fonts, layout, series_, first_);
}
