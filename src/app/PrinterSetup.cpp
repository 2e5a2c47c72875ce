#include "PrinterSetup.h"

#include <QPrintDialog>
#include <QPrinter>

bool RunPrinterSetup(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckeinrichtung"));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!printer.isValid()) return false;
  return CheckPaperA4(printer, PaperNeed::Either);
}
