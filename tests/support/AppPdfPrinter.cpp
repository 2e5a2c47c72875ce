#include "AppPdfPrinter.h"

#include <utility>

AppPdfPrinter::AppPdfPrinter(std::string_view fileName, PrintDialogRunner runner,
                             QPageLayout::Orientation orientation)
    : PdfFile(fileName) {
  Use(GetAppPrinter(), orientation);
  SetPrintDialogRunner(std::move(runner));
}

AppPdfPrinter::AppPdfPrinter(std::string_view fileName)
    : AppPdfPrinter(fileName, [](QPrinter&, bool, bool& selectionChosen) {
        selectionChosen = false;
        return true;
      }) {}

AppPdfPrinter::~AppPdfPrinter() {
  SetPrintDialogRunner({});
  ReleaseAppPrinter();
}
