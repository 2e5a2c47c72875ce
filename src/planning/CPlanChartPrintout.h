#pragma once

#include "CPlanSeries.h"
#include "ui/CChartPrintout.h"

// The planning charts of one kind on one landscape page: the page header
// with the title, then both charts with the twelve months from the first
// visible one, as the screen shows them.
class CPlanChartPrintout : public CChartPrintout {
 public:
  CPlanChartPrintout(const CStr& title, const CPlanSeries& series, int first)
      : CChartPrintout(title), series_(series), first_(first) {}

 protected:
  void PrintBody(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                 const PrintRect& body) const override;

 private:
  const CPlanSeries& series_;
  int first_;
};
