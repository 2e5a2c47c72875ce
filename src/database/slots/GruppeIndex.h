#pragma once

#include <vector>

#include "database/slots/CGruppeArray.h"

// Finds product groups by number in constant time: a table over every
// possible group number, built once for a pass over many records. It gives
// exactly what CGruppeArray::FindByNumber gives; use it while the groups are
// unchanged.
class GruppeIndex {
 public:
  explicit GruppeIndex(const CGruppeArray& gruppen);

  // The index of the group with the number; -1 when none has it.
  int Find(short gruppenNr) const { return table_[Slot(gruppenNr)]; }

 private:
  static std::size_t Slot(short gruppenNr);

  std::vector<int> table_;
};
