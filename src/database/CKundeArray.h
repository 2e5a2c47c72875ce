#pragma once

#include "CRecordSlot.h"
#include "records/CKunde.h"

// The database of customers, by customer number.
class CKundeArray : public CRecordSlot<CKunde> {
 public:
  CKundeArray();
};
