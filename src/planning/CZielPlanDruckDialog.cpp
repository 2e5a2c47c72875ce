#include "CZielPlanDruckDialog.h"

#include "ui/DdxHelpers.h"
#include "ui_CZielPlanDruckDialog.h"

CZielPlanDruckDialog::CZielPlanDruckDialog(int mask, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CZielPlanDruckDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  for (std::size_t i = 0; i < flags_.size(); ++i) flags_[i] = (mask >> i) & 1;
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CZielPlanDruckDialog::~CZielPlanDruckDialog() = default;

void CZielPlanDruckDialog::DoDataExchange(CDataExchange& dx) {
  for (std::size_t i = 0; i < flags_.size(); ++i) {
    DDX_CheckByte(dx, this, kFirstBox + static_cast<int>(i), flags_[i]);
  }
}

int CZielPlanDruckDialog::GetMode() const {
  int mode = 0;
  for (std::size_t i = 0; i < flags_.size(); ++i) mode += flags_[i] << i;
  return mode;
}
