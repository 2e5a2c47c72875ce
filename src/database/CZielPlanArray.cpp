#include "CZielPlanArray.h"

CZielPlanArray::CZielPlanArray() : CRecordSlot<CZielPlan>(CSortKeys(2, 1, 10, 1, 1, 1)) {}
