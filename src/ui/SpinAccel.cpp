#include "SpinAccel.h"

void SetSpinAccel(QWidget* dialog, int spinId, std::initializer_list<SpinAccel> table) {
  if (dialog == nullptr) return;
  if (auto* spin = dialog->findChild<CSpinButtons*>(QStringLiteral("c%1").arg(spinId))) {
    spin->SetAccel(std::vector<SpinAccel>(table));
  }
}
