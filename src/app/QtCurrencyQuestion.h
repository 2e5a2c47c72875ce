#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/CurrencyQuestion.h"

// The database reader's currency question, answered by the currency dialog.
// The application installs it with Platform::SetCurrencyQuestion.
class QtCurrencyQuestion : public CurrencyQuestion {
 public:
  explicit QtCurrencyQuestion(QWidget* parent = nullptr) : parent_(parent) {}

  // The window the dialog opens over (the main window once there is one).
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool Ask(const CStr& storedCurrency, const CStr& what, double& multiplier,
           double& divisor) override;

 private:
  QPointer<QWidget> parent_;
};
