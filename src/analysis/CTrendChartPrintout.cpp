#include "CTrendChartPrintout.h"

#include "CTrendChartLayout.h"
#include "TrendChartDrawing.h"
#include "ui/PrintHelpers.h"

CTrendChartPrintout::CTrendChartPrintout(const CStr& title, const CTrendSeries& series, int first)
    : title_(title), series_(series), first_(first) {}

bool CTrendChartPrintout::Begin(CPrintSurface& surface) {
  pageCount_ = CheckPrintableArea(surface, page_) ? 1 : 0;
  return pageCount_ > 0;
}

void CTrendChartPrintout::PrintPage(CPrintSurface& surface, int page) {
  if (page != 1) return;
  const PrintRect body = PrintPageHeader(surface, page_, 1, 1, title_, CStr());
  const chart_axis::ChartFonts fonts = chart_axis::MakeFonts(surface);
  CTrendChartLayout layout = CTrendChartLayout::ForPage(body, fonts.m);
  layout.Compute(series_, first_);
  trend_chart::PrintChart(surface, fonts, layout, series_, first_);
}
