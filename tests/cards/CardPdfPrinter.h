#pragma once

#include <QString>
#include <optional>
#include <string>

#include "AppPdfPrinter.h"
#include "database/set/CDatabaseSet.h"
#include "records/CDateWindow.h"

// What the printout tests of the cards share: observation periods of 2025
// and 2024, and the application's printer printing to a PDF file in a
// folder of its own, whose print dialog is answered with OK and counted.
class CardPdfPrinter {
 public:
  explicit CardPdfPrinter(const char* fileName) : fileName_(fileName) {}

  void SetUp(CDatabaseSet& db) {
    db.BZR1 = CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 12, 31));
    db.BZR2 = CDateWindow(CDatum(2024, 1, 1), CDatum(2024, 12, 31));
    printer_.emplace(fileName_, [this](QPrinter&, bool, bool&) {
      ++dialogs_;
      return true;
    });
  }
  void TearDown() { printer_.reset(); }

  QString Path() const { return printer_ ? printer_->Path() : QString(); }
  int Dialogs() const { return dialogs_; }

 private:
  std::string fileName_;
  std::optional<AppPdfPrinter> printer_;
  int dialogs_ = 0;
};
