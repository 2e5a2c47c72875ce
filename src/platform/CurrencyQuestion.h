#pragma once

#include "text/CStr.h"

// Asks the user how to convert amounts stored in another currency: shows the
// stored currency label and what is being converted, and on OK gives the
// multiplication and division factors.
class CurrencyQuestion {
 public:
  virtual ~CurrencyQuestion() = default;
  virtual bool Ask(const CStr& storedCurrency, const CStr& what, double& multiplier,
                   double& divisor) = 0;
};
