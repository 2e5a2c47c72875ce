#include "CZielPlanDruckDialog.h"

#include "ui/DdxHelpers.h"
#include "ui_CZielPlanDruckDialog.h"

CZielPlanDruckDialog::CZielPlanDruckDialog(int mask, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CZielPlanDruckDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  for (std::size_t i = 0; i < flags_.size(); ++i) flags_[i] = (mask >> i) & 1;
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CZielPlanDruckDialog::~CZielPlanDruckDialog() = default;

std::array<QCheckBox*, 4> CZielPlanDruckDialog::KindChecks() const {
  return {ui_->revenueCheck, ui_->appointmentsCheck, ui_->newCustomersCheck, ui_->partnersCheck};
}

void CZielPlanDruckDialog::DoDataExchange(CDataExchange& dx) {
  const auto checks = KindChecks();
  for (std::size_t i = 0; i < flags_.size(); ++i) DDX_CheckByte(dx, checks[i], flags_[i]);
}

int CZielPlanDruckDialog::GetMode() const {
  int mode = 0;
  for (std::size_t i = 0; i < flags_.size(); ++i) mode += flags_[i] << i;
  return mode;
}
