#include "CPrintStatusDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CPrintStatusDialog::CPrintStatusDialog(const QString& docName, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Drucken ..."));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(true);

  auto* doc = new QLabel(docName, this);
  doc->setObjectName(QStringLiteral("docName"));
  QFont bold = doc->font();
  bold.setBold(true);
  doc->setFont(bold);
  page_ = new QLabel(this);
  page_->setObjectName(QStringLiteral("pageText"));
  progress_ = new QProgressBar(this);
  progress_->setTextVisible(false);
  cancel_ = new QPushButton(QStringLiteral("Abbrechen"), this);
  cancel_->setObjectName(QStringLiteral("cancel"));
  connect(cancel_, &QPushButton::clicked, this, &CPrintStatusDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Es wird gedruckt:"), this));
  layout->addWidget(doc);
  layout->addWidget(page_);
  layout->addWidget(progress_);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  setMinimumWidth(320);
}

void CPrintStatusDialog::SetPage(int page, int pageCount) {
  page_->setText(QStringLiteral("Seite %1 von %2").arg(page).arg(pageCount));
  progress_->setRange(0, pageCount);
  progress_->setValue(page - 1);
}

void CPrintStatusDialog::reject() {
  cancelled_ = true;
  cancel_->setEnabled(false);
}
