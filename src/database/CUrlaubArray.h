#pragma once

#include "CRecordSlot.h"
#include "records/CUrlaub.h"

// The database of customer vacations, by customer number and departure (newest first).
class CUrlaubArray : public CRecordSlot<CUrlaub> {
 public:
  CUrlaubArray();
};
