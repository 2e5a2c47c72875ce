#pragma once

#include "CTrendSeries.h"
#include "records/CStr.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintGeometry.h"

// The visible sixty months of one trend indicator on one landscape page:
// the page header with the title, then the chart as the screen shows it.
class CTrendChartPrintout : public CPrintProtocol {
 public:
  CTrendChartPrintout(const CStr& title, const CTrendSeries& series, int first);

  bool Begin(CPrintSurface& surface) override;
  int GetPageCount() const override { return pageCount_; }
  void PrintPage(CPrintSurface& surface, int page) override;
  CStr GetDocName() const override { return title_; }

 private:
  CStr title_;
  const CTrendSeries& series_;
  int first_;
  PrintRect page_;
  int pageCount_ = 0;
};
