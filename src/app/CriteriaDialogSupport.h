#pragma once

#include <QString>
#include <vector>

#include "text/CStr.h"

class QLabel;

// What the dialogs that edit a list's criteria, its periods and its columns
// share: the list's texts, the question before a new default is stored, the
// heading icon, and a guard that keeps the controls' change signals quiet
// while the dialog itself fills them.
namespace criteria_dialogs {

// The number of fields of a list kind (field 0 "(Kein)" included); 0 for an
// unknown kind.
int FieldCount(int kind);
// The list's name ("Kundenliste").
const CStr& ListName(int kind);
// The one-line labels of the fields first .. FieldCount(kind) - 1.
std::vector<CStr> FieldLabels(int kind, int first);

// The question "Neuen Standard festlegen ..." with Yes and No; true for Yes.
bool AskNewDefault(const CStr& question);

// Shows the theme icon on the dialog's heading icon (a dialog without one
// passes null and shows none).
void SetHeadingIcon(QLabel* headingIcon, const QString& themeName);

// Set while the dialog moves its data into the controls or back, so that the
// change signals this raises do not start another exchange.
class ExchangeGuard {
 public:
  explicit ExchangeGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~ExchangeGuard() { flag_ = old_; }
  ExchangeGuard(const ExchangeGuard&) = delete;
  ExchangeGuard& operator=(const ExchangeGuard&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace criteria_dialogs
