#include "CChartPrintout.h"

#include "ui/PrintHelpers.h"

bool CChartPrintout::Begin(CPrintSurface& surface) {
  pageCount_ = CheckPrintableArea(surface, page_) ? 1 : 0;
  return pageCount_ > 0;
}

void CChartPrintout::PrintPage(CPrintSurface& surface, int page) {
  if (page != 1) return;
  const PrintRect body = PrintPageHeader(surface, page_, 1, 1, title_, CStr());
  PrintBody(surface, chart_axis::MakeFonts(surface), body);
}
