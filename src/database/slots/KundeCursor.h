#pragma once

#include "database/slots/KundeIndex.h"

// Finds customers by number for a pass over records that lie by customer
// number: the same customer is asked for many times in a row, so the last
// answer is kept. Gives exactly what CKundeArray::FindByNumber gives; use it
// while the customers are unchanged.
class KundeCursor {
 public:
  explicit KundeCursor(const KundeIndex& kunden) : kunden_(kunden) {}

  // The index of the customer with the number; -1 when none has it.
  int Find(int kundenNr) {
    if (!known_ || kundenNr != kundenNr_) {
      index_ = kunden_.Find(kundenNr);
      kundenNr_ = kundenNr;
      known_ = true;
    }
    return index_;
  }

 private:
  const KundeIndex& kunden_;
  bool known_ = false;
  int kundenNr_ = 0;
  int index_ = -1;
};
