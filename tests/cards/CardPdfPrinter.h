#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include "database/CDatabaseSet.h"
#include "records/CDateWindow.h"
#include "ui/AppPrinter.h"

// What the printout tests of the cards share: observation periods of 2025
// and 2024, and the application's printer printing to a PDF file in a
// folder of its own, whose print dialog is answered with OK and counted.
class CardPdfPrinter {
 public:
  explicit CardPdfPrinter(const char* fileName) : path_(dir_.filePath(QString::fromUtf8(fileName))) {}

  // False when the folder for the PDF file could not be made.
  bool SetUp(CDatabaseSet& db) {
    db.BZR1 = CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 12, 31));
    db.BZR2 = CDateWindow(CDatum(2024, 1, 1), CDatum(2024, 12, 31));
    if (!dir_.isValid()) return false;
    QPrinter& printer = GetAppPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    printer.setPageSize(QPageSize(QPageSize::A4));
    SetPrintDialogRunner([this](QPrinter&, bool, bool&) {
      ++dialogs_;
      return true;
    });
    return true;
  }
  void TearDown() {
    SetPrintDialogRunner({});
    ReleaseAppPrinter();
  }

  const QString& Path() const { return path_; }
  int Dialogs() const { return dialogs_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  int dialogs_ = 0;
};
