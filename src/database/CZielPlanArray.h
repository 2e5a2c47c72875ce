#pragma once

#include "CRecordSlot.h"
#include "records/CZielPlan.h"

// The database of target-plan months, by period, plan name and planning month.
class CZielPlanArray : public CRecordSlot<CZielPlan> {
 public:
  CZielPlanArray();
};
