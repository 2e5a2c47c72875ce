#include "AppPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<QPrinter>& Printer() {
  static std::unique_ptr<QPrinter> printer;
  return printer;
}

PrintDialogRunner& Runner() {
  static PrintDialogRunner runner;
  return runner;
}

CStr& Title() {
  static CStr title;
  return title;
}

bool RunQtPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen,
                      const PrintPageRange* pages) {
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages != nullptr);
  if (pages != nullptr) dialog.setMinMax(pages->first, pages->last);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, allowSelection);
  if (dialog.exec() != QDialog::Accepted) return false;
  selectionChosen = allowSelection && printer.printRange() == QPrinter::Selection;
  return true;
}

// The range the dialog left on the printer, within the pages offered; all of
// them unless a page range was chosen.
void TakePageRange(const QPrinter& printer, PrintPageRange& pages) {
  if (printer.printRange() != QPrinter::PageRange) return;
  const int first = std::clamp(printer.fromPage(), pages.first, pages.last);
  const int last = std::clamp(printer.toPage(), pages.first, pages.last);
  if (printer.fromPage() > 0 && first <= last) pages = {first, last};
}

}  // namespace

QPrinter& GetAppPrinter() {
  if (!Printer()) {
    Printer() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer goes with the application object, not after it.
    static const bool released = (qAddPostRoutine(ReleaseAppPrinter), true);
    (void)released;
  }
  return *Printer();
}

void ReleaseAppPrinter() { Printer().reset(); }

bool RunPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen,
                    PrintPageRange* pages) {
  selectionChosen = false;
  if (pages != nullptr) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
  }
  const bool accepted = Runner() ? Runner()(printer, allowSelection, selectionChosen)
                                 : RunQtPrintDialog(printer, allowSelection, selectionChosen, pages);
  if (pages != nullptr) {
    if (accepted) TakePageRange(printer, *pages);
    // The printout draws only the pages chosen; the printer takes them all.
    printer.setPrintRange(QPrinter::AllPages);
  }
  return accepted;
}

void SetPrintDialogRunner(PrintDialogRunner runner) { Runner() = std::move(runner); }

void SetPrintTitle(const CStr& title) { Title() = title; }

const CStr& GetPrintTitle() { return Title(); }
