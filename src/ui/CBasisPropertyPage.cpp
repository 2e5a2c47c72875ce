#include "CBasisPropertyPage.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "CBasisDialog.h"

CBasisPropertyPage::CBasisPropertyPage(int templateId, QWidget* parent)
    : QWidget(parent),
      templateId_(templateId),
      tint_(ShiftColor(QApplication::palette().color(QPalette::Button), -18)) {
  setObjectName(QStringLiteral("p%1").arg(templateId));
}

bool CBasisPropertyPage::UpdateData(bool save) {
  CDataExchange dx;
  dx.save = save;
  DoDataExchange(dx);
  if (dx.failed && dx.failedControl != nullptr) dx.failedControl->setFocus();
  return !dx.failed;
}

void CBasisPropertyPage::OnInitDialog() { UpdateData(false); }

void CBasisPropertyPage::DoDataExchange(CDataExchange&) {}

void CBasisPropertyPage::showEvent(QShowEvent* event) {
  if (!initialised_) {
    initialised_ = true;
    OnInitDialog();
    ApplyTint();
  }
  QWidget::showEvent(event);
}

// Everything on the page takes the tint, lists included; the edits keep
// their system base colour.
void CBasisPropertyPage::ApplyTint() {
  QPalette tinted = palette();
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) tinted.setColor(role, tint_);
  setPalette(tinted);
  setAutoFillBackground(true);

  const QColor base = QApplication::palette().color(QPalette::Base);
  const auto keepBase = [&base](QWidget* edit) {
    QPalette own = edit->palette();
    own.setColor(QPalette::Base, base);
    edit->setPalette(own);
  };
  for (auto* edit : findChildren<QLineEdit*>()) keepBase(edit);
  for (auto* edit : findChildren<QPlainTextEdit*>()) keepBase(edit);
  for (auto* edit : findChildren<QTextEdit*>()) keepBase(edit);
  for (auto* edit : findChildren<QAbstractSpinBox*>()) keepBase(edit);
}
