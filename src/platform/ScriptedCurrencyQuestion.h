#pragma once

#include <vector>

#include "CurrencyQuestion.h"

// Answers the currency question with set factors, or cancels it; keeps what it was asked.
class ScriptedCurrencyQuestion : public CurrencyQuestion {
 public:
  struct Asked {
    CStr storedCurrency;
    CStr what;
  };

  bool Ask(const CStr& storedCurrency, const CStr& what, double& multiplier,
           double& divisor) override {
    asked_.push_back({storedCurrency, what});
    if (!accept_) return false;
    multiplier = multiplier_;
    divisor = divisor_;
    return true;
  }

  void Accept(double multiplier, double divisor) {
    accept_ = true;
    multiplier_ = multiplier;
    divisor_ = divisor;
  }
  void Decline() { accept_ = false; }
  const std::vector<Asked>& AskedFor() const { return asked_; }

 private:
  bool accept_ = false;
  double multiplier_ = 1.0;
  double divisor_ = 1.0;
  std::vector<Asked> asked_;
};
