#include "PrintJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

#include "desktop/QtText.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintProtocol.h"
#include "ui/CPrintStatusDialog.h"
#include "ui/PrintHelpers.h"

namespace {

// What is left of an ended job's PDF file.
void RemovePartialFile(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    QFile::remove(printer.outputFileName());
  }
}

// The pages between the job's start and end; Cancelled or Failed leave the
// job aborted.
PrintResult PrintPages(CPainterSurface& surface, CPrintProtocol& printout,
                       CPrintStatusDialog& status) {
  const int count = printout.GetPageCount();
  if (count > kQuietPrintPages) status.show();
  for (int page = 1; page <= count; ++page) {
    status.SetPage(page, count);
    QCoreApplication::processEvents();
    if (status.IsCancelled()) {
      surface.AbortDoc();
      return PrintResult::Cancelled;
    }
    if (!StartPrintPage(surface)) {
      surface.AbortDoc();
      return PrintResult::Failed;
    }
    printout.PrintPage(surface, page);
    if (!EndPageOrAbort(surface)) return PrintResult::Failed;
  }
  return surface.EndDoc() ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace

PrintResult PrintWithStatus(QPrinter& printer, CPrintProtocol& printout, QWidget* parent) {
  PrintResult result = PrintResult::Failed;
  bool started = false;
  {
    CPainterSurface surface(printer);
    started = printout.Begin(surface) && printout.GetPageCount() > 0 &&
              StartPrintDoc(surface, printout.GetDocName());
    if (started) {
      CPrintStatusDialog status(ToQString(printout.GetDocName()), parent);
      result = PrintPages(surface, printout, status);
    }
  }
  printout.End();
  // A file this job did not begin stays as it was.
  if (started && result != PrintResult::Printed) RemovePartialFile(printer);
  return result;
}
