#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CKinder.h"

#include <vector>

// The database of children, by parent customer number, first and last name.
class CKinderArray : public CRecordSlot<CKinder> {
 public:
  // The children counted by CountFiltered; any other mode counts all.
  enum KinderMode : int {
    kOhneKundenNr = 0,  // children that are no customers (own number 0)
    kMitKundenNr = 1,   // children that are customers themselves
  };

  CKinderArray();

  // A copy of the child at index; a default child for an index outside the
  // records in use.
  CKinder CopyRecordAt(int index) const;

  // The number of children whose own customer number is the number.
  int CountByOwnKundenNr(int kundenNr) const;
  // The own customer numbers of the children, in ascending order: taken once
  // for any number of IsFreeOwnNumber questions.
  std::vector<int> GetOwnNumbers() const;
  // Whether no child has the number as its own customer number (the number's
  // CountByOwnKundenNr is 0), looked up in the numbers of GetOwnNumbers.
  static bool IsFreeOwnNumber(int kundenNr, const std::vector<int>& ownNumbers);
  // Children whose parent's status shares a bit with the mask and that pass
  // the mode.
  int CountFiltered(int mode, int kundenMask) const;

  // Gives every child whose own customer number is the old one the new one
  // (0 when that customer is gone); true when any changed. An old number of 0
  // changes nothing: it marks the children that are no customers.
  bool RenumberOwnNumber(int oldNr, int newNr);
};
