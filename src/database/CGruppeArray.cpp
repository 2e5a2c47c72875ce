#include "CGruppeArray.h"

CGruppeArray::CGruppeArray() : CRecordSlot<CGruppe>(CSortKeys(1, 0, 0, 1, 1, 1)) {}
