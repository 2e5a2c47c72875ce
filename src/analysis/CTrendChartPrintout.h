#pragma once

#include "CTrendSeries.h"
#include "ui/CChartPrintout.h"

// The visible sixty months of one trend indicator on one landscape page:
// the page header with the title, then the chart as the screen shows it.
class CTrendChartPrintout : public CChartPrintout {
 public:
  CTrendChartPrintout(const CStr& title, const CTrendSeries& series, int first)
      : CChartPrintout(title), series_(series), first_(first) {}

 protected:
  void PrintBody(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                 const PrintRect& body) const override;

 private:
  const CTrendSeries& series_;
  int first_;
};
