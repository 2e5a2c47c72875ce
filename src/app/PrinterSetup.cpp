#include "PrinterSetup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/Platform.h"
#include "platform/Prompts.h"

namespace {

// Sizes in hundredths of a millimetre.
constexpr int kShortSide = 18000;
constexpr int kLongSide = 27200;

struct Size {
  int width;
  int height;
};

Size Required(PaperNeed need) {
  switch (need) {
    case PaperNeed::Portrait: return {kShortSide, kLongSide};
    case PaperNeed::Landscape: return {kLongSide, kShortSide};
    case PaperNeed::Either: break;
  }
  return {kShortSide, kShortSide};
}

// The whole sheet as it lies in its orientation.
Size PaperSize(const QPrinter& printer) {
  const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter);
  return {static_cast<int>(sheet.width() * 100), static_cast<int>(sheet.height() * 100)};
}

void ReportPaperChanged(QPageLayout::Orientation orientation) {
  const CStr word(orientation == QPageLayout::Portrait ? "Hochformat" : "Querformat");
  Platform::GetPrompts().ShowInfo(
      CStr("Das eingestellte Papierformat ist für den Ausdruck zu klein oder falsch "
           "ausgerichtet!\nDie Papiergröße wird auf \"A4\" und die Orientierung auf \"") +
          word + CStr("\" eingestellt."),
      CStr("Ungeeignetes Papierformat ..."));
}

}  // namespace

bool CheckPaperA4(QPrinter& printer, PaperNeed need) {
  const Size paper = PaperSize(printer);
  const Size required = Required(need);
  QPageLayout::Orientation orientation;
  if (paper.width < kShortSide || paper.height < kShortSide) {
    orientation = required.width > required.height ? QPageLayout::Landscape : QPageLayout::Portrait;
  } else if (required.width > paper.width) {
    orientation = QPageLayout::Landscape;
  } else if (required.height > paper.height) {
    orientation = QPageLayout::Portrait;
  } else {
    return true;
  }
  if (!printer.setPageSize(QPageSize(QPageSize::A4)) || !printer.setPageOrientation(orientation)) {
    return false;
  }
  ReportPaperChanged(orientation);
  return true;
}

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
