#pragma once

#include "CRecordSlot.h"
#include "records/CUmsatz.h"

// The database of sales, by customer number, order number and purchase date (newest first).
class CUmsatzArray : public CRecordSlot<CUmsatz> {
 public:
  CUmsatzArray();
};
