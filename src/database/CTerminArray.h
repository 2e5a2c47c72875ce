#pragma once

#include "CRecordSlot.h"
#include "records/CTermin.h"

// The database of appointments, by customer number and date (newest first).
class CTerminArray : public CRecordSlot<CTermin> {
 public:
  CTerminArray();
};
