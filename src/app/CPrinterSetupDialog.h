#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPrinter;

// The printer setup: which printer the program prints on, or a PDF file
// (always offered, so that a machine without a printer still has a target),
// and the paper's size and orientation. "Ok" takes the choice over into the
// printer; "Abbrechen" leaves it as it was.
class CPrinterSetupDialog : public QDialog {
  Q_OBJECT

 public:
  // printerNames: the installed printers, the system's default first.
  CPrinterSetupDialog(QPrinter& printer, const QStringList& printerNames,
                      QWidget* parent = nullptr);

  // The entry of the printer list that prints to a PDF file.
  static QString PdfEntry() { return QStringLiteral("In PDF-Datei drucken"); }

  QPrinter& GetPrinter() const { return printer_; }

  void accept() override;

 private:
  void BuildControls(const QStringList& printerNames);
  void LoadFromPrinter();
  bool IsPdfChosen() const;
  void UpdateFileControls();

  QPrinter& printer_;
  QComboBox* printers_ = nullptr;
  QLineEdit* file_ = nullptr;
  QComboBox* paper_ = nullptr;
  QButtonGroup* orientation_ = nullptr;
};
