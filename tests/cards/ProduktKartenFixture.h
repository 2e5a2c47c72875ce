#pragma once

#include <QFile>

#include "CardPdfPrinter.h"
#include "CardTestFixture.h"
#include "PdfReadBack.h"
#include "RecordBuilders.h"
#include "records/CProdukt.h"
#include "ui/CSortListCtrl.h"

// The five product groups of the card fixture, observation periods of
// 2025 and 2024, and the application's printer printing to a PDF file whose
// print dialog is answered with OK.
class ProduktKartenFixture : public CardTestFixture {
 protected:
  void SetUp() override {
    CardTestFixture::SetUp();
    pdf_.SetUp(Doc().Databases);
  }
  void TearDown() override {
    pdf_.TearDown();
    CardTestFixture::TearDown();
  }

  QString PdfPath() const { return pdf_.Path(); }

  // An active product of group 1; a test names its order number and article
  // ("Artikel <number>").
  static inline const test_records::ProduktFields kAktivGruppe1{
      .status = 1, .gruppe = 1, .gruppenName = "Gruppe 1"};

  // The text of the label or edit of that name.
  static QString Text(const QWidget* card, const char* name) {
    QWidget* control = RequiredChild<QWidget>(card, name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return RequiredChild<QLineEdit>(card, name)->text();
  }
  static void SetText(const QWidget* card, const char* name, const QString& text) {
    RequiredChild<QLineEdit>(card, name)->setText(text);
  }
  static bool IsShown(const CKarteikarteDialog* card, const char* name) {
    return !Named(card, name)->isHidden();
  }
  // The indicator list's cell.
  static std::string Cell(const CKarteikarteDialog* card, int row, int column) {
    return Named<CSortListCtrl>(card, "indicatorsList")->GetItemText(row, column).ToUtf8();
  }

 private:
  CardPdfPrinter pdf_{"karte.pdf"};
};
