#include "CKundenDruckDialog.h"

#include "ui/DdxHelpers.h"
#include "ui_CKundenDruckDialog.h"

CKundenDruckDialog::CKundenDruckDialog(int mask, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CKundenDruckDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  for (std::size_t i = 0; i < checks_.size(); ++i) checks_[i] = (mask >> i) & 1;
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CKundenDruckDialog::~CKundenDruckDialog() = default;

void CKundenDruckDialog::DoDataExchange(CDataExchange& dx) {
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    DDX_CheckByte(dx, this, kFirstBox + static_cast<int>(i), checks_[i]);
  }
}

int CKundenDruckDialog::GetMask() const {
  int mask = 0;
  for (std::size_t i = 0; i < checks_.size(); ++i) mask += checks_[i] << i;
  return mask;
}
