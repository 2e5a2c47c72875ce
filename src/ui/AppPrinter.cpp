#include "AppPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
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

bool RunQtPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen) {
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, allowSelection);
  if (dialog.exec() != QDialog::Accepted) return false;
  selectionChosen = allowSelection && printer.printRange() == QPrinter::Selection;
  return true;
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

bool RunPrintDialog(QPrinter& printer, bool allowSelection, bool& selectionChosen) {
  selectionChosen = false;
  if (Runner()) return Runner()(printer, allowSelection, selectionChosen);
  return RunQtPrintDialog(printer, allowSelection, selectionChosen);
}

void SetPrintDialogRunner(PrintDialogRunner runner) { Runner() = std::move(runner); }

void SetPrintTitle(const CStr& title) { Title() = title; }

const CStr& GetPrintTitle() { return Title(); }
