#pragma once

#include <functional>

#include "text/CStr.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintGeometry.h"
#include "ui/PrintHelpers.h"

class CPrintDC;
class QWidget;

// A report of blocks written through CPrintDC as a printout of pages, for
// the print job with its status window and for the preview. The report is
// written once without drawing to count its pages, and written again for
// each page asked for, drawing that page only; reports are a few pages
// long, so nothing of a page is kept between the calls.
class CReportPrintout : public CPrintProtocol {
 public:
  // Writes the blocks in reading order on the context, which has begun the
  // report; false when a block failed (the pages so far still count).
  using Writer = std::function<bool(CPrintDC& dc)>;

  // The job's name, the heading line of every page header, the writer.
  CReportPrintout(const CStr& jobName, const CStr& heading, Writer writer);

  // Whether all rows are written or the selection only (the context's
  // print-all flag); all until set.
  void SetPrintAll(bool printAll) { printAll_ = printAll; }

  // The printable-area check on the surface's paper, then the pages counted.
  bool Begin(CPrintSurface& surface) override;
  int GetPageCount() const override { return pageCount_; }
  void PrintPage(CPrintSurface& surface, int page) override;
  CStr GetDocName() const override { return jobName_; }

 private:
  // Writes the report on the target, drawing page p only (none for 0); the
  // pages it took.
  int Write(CPrintSurface& target, int page);

  CStr jobName_;
  CStr heading_;
  Writer writer_;
  PrintRect page_;
  bool printAll_ = true;
  int pageCount_ = 0;
};

// The report on the application's printer, its paper made fit for the
// orientation: printed through the print dialog (with the selection option
// when allowed) and the print status window, or shown in the preview, whose
// "Drucken ..." goes on to the print dialog. False when nothing was printed
// or shown.
bool PrintReport(CReportPrintout& report, PaperNeed orientation, bool allowSelection,
                 bool preview, QWidget* parent);
