#include "CKinderArray.h"

CKinderArray::CKinderArray() : CRecordSlot<CKinder>(CSortKeys(1, 11, 12, 1, 1, 1)) {}
