#include "CRechnungsLayoutArray.h"

bool CRechnungsLayoutArray::Load() { return true; }
