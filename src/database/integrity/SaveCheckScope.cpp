#include "database/integrity/SaveCheckScope.h"

#include "database/slots/DatabaseFlags.h"

void SaveCheckScope::CheckedWhole(bool clean) {
  whole_ = !clean;
  sales_.clear();
}

void SaveCheckScope::NoteFlags(int flags) {
  if ((flags & ~kDbUmsaetze) != 0) whole_ = true;
}

void SaveCheckScope::NoteSale(const CUmsatz& sale) {
  if (!whole_) sales_.push_back(sale);
}
