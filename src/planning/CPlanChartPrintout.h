#pragma once

#include "CPlanSeries.h"
#include "records/CStr.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintGeometry.h"

// The planning charts of one kind on one landscape page: the page header
// with the title, then both charts with the twelve months from the first
// visible one, as the screen shows them.
class CPlanChartPrintout : public CPrintProtocol {
 public:
  CPlanChartPrintout(const CStr& title, const CPlanSeries& series, int first);

  bool Begin(CPrintSurface& surface) override;
  int GetPageCount() const override { return pageCount_; }
  void PrintPage(CPrintSurface& surface, int page) override;
  CStr GetDocName() const override { return title_; }

 private:
  CStr title_;
  const CPlanSeries& series_;
  int first_;
  PrintRect page_;
  int pageCount_ = 0;
};
