#pragma once

#include <QString>
#include <string_view>

#include "PdfFile.h"
#include "ui/AppPrinter.h"

// The print dialog answered with OK for the whole printout, not the
// selection.
PrintDialogRunner AnswerPrintOk();

// The application's printer printing to the PDF file the caller names, on A4
// paper, its print dialog answered by the runner. At the end the dialog is
// given back and the printer dropped, so the next user starts with a new one.
class AppPdfOutput {
 public:
  explicit AppPdfOutput(const QString& path, PrintDialogRunner runner = AnswerPrintOk(),
                        QPageLayout::Orientation orientation = QPageLayout::Portrait);
  ~AppPdfOutput();
  AppPdfOutput(const AppPdfOutput&) = delete;
  AppPdfOutput& operator=(const AppPdfOutput&) = delete;

  // The next printouts go to this file instead.
  void PrintTo(const QString& path) const;
};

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

 private:
  AppPdfOutput output_;
};
