#pragma once

#include "CRecordSlot.h"
#include "records/CProdukt.h"

// The database of products, by order number.
class CProduktArray : public CRecordSlot<CProdukt> {
 public:
  CProduktArray();
};
