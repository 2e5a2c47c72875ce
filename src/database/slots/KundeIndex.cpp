#include "database/slots/KundeIndex.h"

#include "records/RecordTemplates.h"

KundeIndex::KundeIndex(const CKundeArray& kunden) {
  numbers_.reserve(static_cast<std::size_t>(kunden.GetCount()));
  for (int i = 0; i < kunden.GetCount(); ++i) numbers_.push_back(kunden.At(i).GetKundenNr());
}

// The search of FindFirstByKey, step by step on the numbers.
int KundeIndex::Find(int kundenNr) const {
  const int count = static_cast<int>(numbers_.size());
  int found = record_templates_detail::BinarySearch(numbers_, count, kundenNr, 0, count - 1,
                                                    [](int number) { return number; });
  while (found > 0 && numbers_[static_cast<std::size_t>(found) - 1] == kundenNr) --found;
  return found;
}
