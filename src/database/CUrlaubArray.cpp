#include "CUrlaubArray.h"

CUrlaubArray::CUrlaubArray() : CRecordSlot<CUrlaub>(CSortKeys(1, 6, 0, 1, -1, 1)) {}
