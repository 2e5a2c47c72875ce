#pragma once

#include "text/CStr.h"
#include "ui/CPrintProtocol.h"
#include "ui/ChartAxis.h"
#include "ui/PrintGeometry.h"

// A bar chart on one landscape page: the page header with the title, then
// the chart in the body below it, as the screen shows it. A chart's
// printout names what it prints in the body.
class CChartPrintout : public CPrintProtocol {
 public:
  explicit CChartPrintout(const CStr& title) : title_(title) {}

  bool Begin(CPrintSurface& surface) override;
  int GetPageCount() const override { return pageCount_; }
  void PrintPage(CPrintSurface& surface, int page) override;
  CStr GetDocName() const override { return title_; }

 protected:
  // Prints the chart in the body below the page header.
  virtual void PrintBody(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                         const PrintRect& body) const = 0;

 private:
  CStr title_;
  PrintRect page_;
  int pageCount_ = 0;
};
