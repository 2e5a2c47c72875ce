#include "AppPdfPrinter.h"

#include <QPrinter>
#include <utility>

PrintDialogRunner AnswerPrintOk() {
  return [](QPrinter&, bool, bool& selectionChosen) {
    selectionChosen = false;
    return true;
  };
}

AppPdfOutput::AppPdfOutput(const QString& path, PrintDialogRunner runner,
                           QPageLayout::Orientation orientation) {
  UsePdfOutput(GetAppPrinter(), path, orientation);
  SetPrintDialogRunner(std::move(runner));
}

AppPdfOutput::~AppPdfOutput() {
  SetPrintDialogRunner({});
  ReleaseAppPrinter();
}

void AppPdfOutput::PrintTo(const QString& path) const { GetAppPrinter().setOutputFileName(path); }

AppPdfPrinter::AppPdfPrinter(std::string_view fileName, PrintDialogRunner runner,
                             QPageLayout::Orientation orientation)
    : PdfFile(fileName), output_(Path(), std::move(runner), orientation) {}

AppPdfPrinter::AppPdfPrinter(std::string_view fileName)
    : AppPdfPrinter(fileName, AnswerPrintOk()) {}
