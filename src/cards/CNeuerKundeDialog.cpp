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
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CNeuerKundeDialog::~CNeuerKundeDialog() = default;

std::array<QRadioButton*, kunden_karte_rules::kChoiceCount> CNeuerKundeDialog::ChoiceRadios()
    const {
  return {ui_->emptyCardRadio, ui_->partnerCardRadio, ui_->childCardRadio};
}

bool CNeuerKundeDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  const auto radios = ChoiceRadios();
  for (int i = 0; i < kChoiceCount; ++i) {
    radios[static_cast<std::size_t>(i)]->setEnabled(
        kunden_karte_rules::IsChoiceOffered(offers_, i));
  }
  return true;
}

void CNeuerKundeDialog::DoDataExchange(CDataExchange& dx) {
  const auto radios = ChoiceRadios();
  for (int i = 0; i < kChoiceCount; ++i) {
    QRadioButton* radio = radios[static_cast<std::size_t>(i)];
    if (!dx.save) {
      radio->setChecked(i == choice_);
    } else if (radio->isChecked()) {
      choice_ = i;
    }
  }
}
