#pragma once

#include "CRecordSlot.h"
#include "records/CKinder.h"

// The database of children, by parent customer number, first and last name.
class CKinderArray : public CRecordSlot<CKinder> {
 public:
  CKinderArray();
};
