#include "AppPdfPrinter.h"

#include <utility>

AppPdfPrinter::AppPdfPrinter(std::string_view fileName, PrintDialogRunner runner,
                             QPageLayout::Orientation orientation)
    : PdfFile(fileName) {
  Use(GetAppPrinter(), orientation);
  SetPrintDialogRunner(std::move(runner));
}

AppPdfPrinter::~AppPdfPrinter() {
  SetPrintDialogRunner({});
  ReleaseAppPrinter();
}
