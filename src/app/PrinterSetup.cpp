#include "PrinterSetup.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "CPrinterSetupDialog.h"

bool RunPrinterSetup(QWidget* parent, QPrinter& printer) {
  QStringList names = QPrinterInfo::availablePrinterNames();
  const QString standard = QPrinterInfo::defaultPrinterName();
  if (names.removeOne(standard)) names.prepend(standard);
  CPrinterSetupDialog dialog(printer, names, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (!printer.isValid()) return false;
  return CheckPaperA4(printer, PaperNeed::Either);
}
