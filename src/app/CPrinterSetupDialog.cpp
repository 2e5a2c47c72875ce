#include "CPrinterSetupDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

constexpr std::array kPapers{QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                             QPageSize::Legal};

QString DefaultPdfFile() { return QDir::current().filePath(QStringLiteral("ausdruck.pdf")); }

}  // namespace

CPrinterSetupDialog::CPrinterSetupDialog(QPrinter& printer, const QStringList& printerNames,
                                         QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setWindowTitle(QStringLiteral("Druckereinrichtung"));
  BuildControls(printerNames);
  LoadFromPrinter();
}

void CPrinterSetupDialog::BuildControls(const QStringList& printerNames) {
  printers_ = new QComboBox(this);
  printers_->setObjectName(QStringLiteral("printer"));
  printers_->addItems(printerNames);
  printers_->addItem(PdfEntry());
  file_ = new QLineEdit(this);
  file_->setObjectName(QStringLiteral("pdfFile"));
  auto* printerBox = new QGroupBox(QStringLiteral("Drucker"), this);
  auto* printerForm = new QFormLayout(printerBox);
  printerForm->addRow(QStringLiteral("Name:"), printers_);
  printerForm->addRow(QStringLiteral("PDF-Datei:"), file_);

  paper_ = new QComboBox(this);
  paper_->setObjectName(QStringLiteral("paper"));
  for (const QPageSize::PageSizeId id : kPapers) paper_->addItem(QPageSize::name(id), id);
  auto* portrait = new QRadioButton(QStringLiteral("Hochformat"), this);
  auto* landscape = new QRadioButton(QStringLiteral("Querformat"), this);
  orientation_ = new QButtonGroup(this);
  orientation_->addButton(portrait, QPageLayout::Portrait);
  orientation_->addButton(landscape, QPageLayout::Landscape);
  auto* turns = new QHBoxLayout;
  turns->addWidget(portrait);
  turns->addWidget(landscape);
  turns->addStretch(1);
  auto* paperBox = new QGroupBox(QStringLiteral("Papier"), this);
  auto* paperForm = new QFormLayout(paperBox);
  paperForm->addRow(QStringLiteral("Format:"), paper_);
  paperForm->addRow(QStringLiteral("Ausrichtung:"), turns);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &CPrinterSetupDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPrinterSetupDialog::reject);
  connect(printers_, &QComboBox::currentIndexChanged, this,
          &CPrinterSetupDialog::UpdateFileControls);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(printerBox);
  layout->addWidget(paperBox);
  layout->addWidget(buttons);
  setMinimumWidth(420);
}

void CPrinterSetupDialog::LoadFromPrinter() {
  // The printer in use, else the first (the default, or the PDF file when
  // no printer is installed).
  int index = printers_->count() - 1;
  if (printer_.outputFormat() != QPrinter::PdfFormat) {
    index = std::max(printers_->findText(printer_.printerName()), 0);
  }
  printers_->setCurrentIndex(index);
  file_->setText(printer_.outputFileName().isEmpty() ? DefaultPdfFile()
                                                     : printer_.outputFileName());
  const int paper = paper_->findData(printer_.pageLayout().pageSize().id());
  paper_->setCurrentIndex(std::max(paper, 0));
  orientation_->button(printer_.pageLayout().orientation())->setChecked(true);
  UpdateFileControls();
}

bool CPrinterSetupDialog::IsPdfChosen() const {
  return printers_->currentIndex() == printers_->count() - 1;
}

void CPrinterSetupDialog::UpdateFileControls() { file_->setEnabled(IsPdfChosen()); }

void CPrinterSetupDialog::accept() {
  if (IsPdfChosen()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file_->text().trimmed().isEmpty() ? DefaultPdfFile()
                                                                 : file_->text().trimmed());
  } else {
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(printers_->currentText());
  }
  printer_.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt())));
  printer_.setPageOrientation(static_cast<QPageLayout::Orientation>(orientation_->checkedId()));
  QDialog::accept();
}
