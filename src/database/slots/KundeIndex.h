#pragma once

#include <vector>

#include "database/slots/CKundeArray.h"

// Finds customers by number without touching the customer records: their
// numbers in slot order, searched as CKundeArray::FindByNumber searches the
// records, so the answer is always the same. A customer record is large, so
// each step of a search through the records is a miss of the cache; the
// numbers of all customers fit into it. Built once for a pass over many
// records; use it while the customers are unchanged.
class KundeIndex {
 public:
  explicit KundeIndex(const CKundeArray& kunden);

  // The index of the first customer with the number; -1 when none has it.
  int Find(int kundenNr) const;

 private:
  std::vector<int> numbers_;
};
