#pragma once

#include <vector>

#include "records/CUmsatz.h"

// What a save's integrity check must cover. After a whole check found
// nothing, a save whose only changes since are sales inserted or replaced
// through the edits needs to test only those sales: nothing refers to a
// sale, so no other record can have become faulty. Anything else (another
// database edited, a record changed past the edits, a refused check, a
// failed save, a load) asks for the whole check. A new scope is whole.
class SaveCheckScope {
 public:
  bool IsWhole() const { return whole_; }
  void MarkWhole() { whole_ = true; }

  // After a whole check: clean, then only later changes count.
  void CheckedWhole(bool clean);
  // The databases an edit changed; any but the sales' asks for the whole check.
  void NoteFlags(int flags);
  // A sale as an edit stored it.
  void NoteSale(const CUmsatz& sale);

  // The sales to test, as they were stored; one may since have been replaced
  // again (testing it anyway only errs towards the whole check).
  const std::vector<CUmsatz>& Sales() const { return sales_; }

 private:
  bool whole_ = true;
  std::vector<CUmsatz> sales_;
};
