#include "CPlanChartPrintout.h"

#include "CPlanChartLayout.h"
#include "PlanChartDrawing.h"
#include "ui/PrintHelpers.h"

CPlanChartPrintout::CPlanChartPrintout(const CStr& title, const CPlanSeries& series, int first)
    : title_(title), series_(series), first_(first) {}

bool CPlanChartPrintout::Begin(CPrintSurface& surface) {
  pageCount_ = CheckPrintableArea(surface, page_) ? 1 : 0;
  return pageCount_ > 0;
}

void CPlanChartPrintout::PrintPage(CPrintSurface& surface, int page) {
  if (page != 1) return;
  const PrintRect body = PrintPageHeader(surface, page_, 1, 1, title_, CStr());
  const plan_chart::ChartFonts fonts = plan_chart::MakeFonts(surface);
  CPlanChartLayout layout = CPlanChartLayout::ForPage(body, fonts.m, fonts.h);
  layout.Compute(series_, first_);
  plan_chart::PrintCharts(surface, fonts, layout, series_, first_);
}
