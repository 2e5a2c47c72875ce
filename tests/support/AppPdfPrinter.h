#pragma once

#include <string_view>

#include "PdfFile.h"
#include "ui/AppPrinter.h"

// The application's printer printing to a PDF file of its own on A4 paper,
// its print dialog answered by the runner (or with OK for everything). At the
// end the dialog is given back and the printer dropped, so the next test
// starts with a new one.
class AppPdfPrinter : public PdfFile {
 public:
  AppPdfPrinter(std::string_view fileName, PrintDialogRunner runner,
                QPageLayout::Orientation orientation = QPageLayout::Portrait);
  // The print dialog answered with OK for the whole printout, not the
  // selection.
  explicit AppPdfPrinter(std::string_view fileName);
  ~AppPdfPrinter();
  AppPdfPrinter(const AppPdfPrinter&) = delete;
  AppPdfPrinter& operator=(const AppPdfPrinter&) = delete;
};
