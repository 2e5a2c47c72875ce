#include "CNeuerKundeDialog.h"

#include <QRadioButton>

#include "ui_CNeuerKundeDialog.h"

CNeuerKundeDialog::CNeuerKundeDialog(int offers, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CNeuerKundeDialog>()),
      offers_(offers) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  setWindowTitle(QStringLiteral("Neuen Kunden anlegen ..."));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CNeuerKundeDialog::~CNeuerKundeDialog() = default;

bool CNeuerKundeDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  for (int i = 0; i < kChoiceCount; ++i) {
    const bool offered = kunden_karte_rules::IsChoiceOffered(offers_, i);
    Control<QRadioButton>(kFirstChoice + i)->setEnabled(offered);
  }
  return true;
}

void CNeuerKundeDialog::DoDataExchange(CDataExchange& dx) {
  for (int i = 0; i < kChoiceCount; ++i) {
    auto* radio = Control<QRadioButton>(kFirstChoice + i);
    if (!dx.save) {
      radio->setChecked(i == choice_);
    } else if (radio->isChecked()) {
      choice_ = i;
    }
  }
}
