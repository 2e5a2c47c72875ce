#include "CProduktArray.h"

CProduktArray::CProduktArray() : CRecordSlot<CProdukt>(CSortKeys(1, 0, 0, 1, 1, 1)) {}
