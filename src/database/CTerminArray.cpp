#include "CTerminArray.h"

CTerminArray::CTerminArray() : CRecordSlot<CTermin>(CSortKeys(1, 7, 0, 1, -1, 1)) {}
