#include "QtCurrencyQuestion.h"

#include "CWaehrungDialog.h"

bool QtCurrencyQuestion::Ask(const CStr& storedCurrency, const CStr& what, double& multiplier,
                             double& divisor) {
  CWaehrungDialog dialog(storedCurrency, what, parent_);
  if (dialog.DoModal() != CBasisDialog::kIdOk) return false;
  multiplier = dialog.GetMulWert();
  divisor = dialog.GetDivWert();
  return true;
}
