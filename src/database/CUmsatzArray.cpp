#include "CUmsatzArray.h"

CUmsatzArray::CUmsatzArray() : CRecordSlot<CUmsatz>(CSortKeys(1, 6, 11, 1, 1, -1)) {}
