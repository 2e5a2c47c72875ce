#pragma once

#include "CRecordSlot.h"
#include "records/CGruppe.h"

// The database of product groups, by group number.
class CGruppeArray : public CRecordSlot<CGruppe> {
 public:
  CGruppeArray();
};
