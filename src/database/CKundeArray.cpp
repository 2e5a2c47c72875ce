#include "CKundeArray.h"

CKundeArray::CKundeArray() : CRecordSlot<CKunde>(CSortKeys(1, 0, 0, 1, 1, 1)) {}
