#include "CKundenDruckDialog.h"

#include "ui/DdxHelpers.h"
#include "ui_CKundenDruckDialog.h"

CKundenDruckDialog::CKundenDruckDialog(int mask, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CKundenDruckDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  for (std::size_t i = 0; i < checks_.size(); ++i) checks_[i] = (mask >> i) & 1;
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CKundenDruckDialog::~CKundenDruckDialog() = default;

std::array<QCheckBox*, CKundenDruckDialog::kSectionCount> CKundenDruckDialog::SectionChecks()
    const {
  return {ui_->customerDataCheck, ui_->indicatorsCheck,      ui_->remarksCheck,
          ui_->childrenCheck,     ui_->productsCheck,        ui_->skinCheck,
          ui_->nutritionCheck,    ui_->presentedGroupsCheck, ui_->vacationsCheck};
}

void CKundenDruckDialog::DoDataExchange(CDataExchange& dx) {
  const auto boxes = SectionChecks();
  for (std::size_t i = 0; i < checks_.size(); ++i) DDX_CheckByte(dx, boxes[i], checks_[i]);
}

int CKundenDruckDialog::GetMask() const {
  int mask = 0;
  for (std::size_t i = 0; i < checks_.size(); ++i) mask += checks_[i] << i;
  return mask;
}
