#include "CReportPrintout.h"

#include <QPrinter>
#include <utility>

#include "ui/AppPrinter.h"
#include "ui/CPageSelectSurface.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintPreviewDialog.h"
#include "ui/PrintJob.h"

CReportPrintout::CReportPrintout(const CStr& jobName, const CStr& heading, Writer writer)
    : jobName_(jobName), heading_(heading), writer_(std::move(writer)) {}

bool CReportPrintout::Begin(CPrintSurface& surface) {
  pageCount_ = 0;
  if (!CheckPrintableArea(surface, page_)) return false;
  pageCount_ = Write(surface, 0);
  return true;
}

void CReportPrintout::PrintPage(CPrintSurface& surface, int page) { Write(surface, page); }

int CReportPrintout::Write(CPrintSurface& target, int page) {
  CPageSelectSurface select(target, page);
  {
    CPrintDC dc(GetAppPrinter(), select);
    dc.UsePage(page_, printAll_);
    if (dc.BeginReport(jobName_, heading_)) writer_(dc);
  }
  return select.GetPagesStarted();
}

namespace {

bool PrintThroughDialog(CReportPrintout& report, PaperNeed orientation, bool allowSelection,
                        QWidget* parent) {
  QPrinter& printer = GetAppPrinter();
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer, orientation, allowSelection, selectionChosen)) return false;
  report.SetPrintAll(!selectionChosen);
  return PrintWithStatus(printer, report, parent) == PrintResult::Printed;
}

}  // namespace

bool PrintReport(CReportPrintout& report, PaperNeed orientation, bool allowSelection,
                 bool preview, QWidget* parent) {
  if (!preview) return PrintThroughDialog(report, orientation, allowSelection, parent);
  QPrinter& printer = GetAppPrinter();
  if (!printer.isValid() || !CheckPaperA4(printer, orientation)) return false;
  report.SetPrintAll(true);
  bool printChosen = false;
  if (!RunPrintPreview(report, printer, parent, printChosen)) return false;
  if (printChosen) PrintThroughDialog(report, orientation, allowSelection, parent);
  return true;
}
