#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CGruppe.h"

// The database of product groups, by group number.
class CGruppeArray : public CRecordSlot<CGruppe> {
 public:
  // New groups are numbered from here on.
  static constexpr int kFirstGruppenNr = 1;
  // The status a new group starts with (active).
  static constexpr int kNewGruppeStatus = 1;

  CGruppeArray();

  // The index of the group with that number; -1 when none has it.
  int FindByNumber(short gruppenNr) const;
  // A copy of the group with that number; an empty group when none has it.
  CGruppe GetByNumber(short gruppenNr) const;
  // A copy of the group at index; an empty group outside the records in use.
  CGruppe GetAt(int index) const;

  // A new group with the first free number. Without a source it is an empty
  // active group; with a source a copy without statistics. The database is
  // not changed.
  CGruppe NewGruppe(const CGruppe* source) const;

  // The first number from 1 on that no group has: the first gap in the
  // sorted numbers, else the one after the last.
  int NextFreeNumber() const;
};
