#pragma once

#include "CArchive.h"
#include "CDateWindow.h"
#include "CDatum.h"

// Dates in the archive: the 32-bit status, then the 64-bit value, both kept
// exactly as stored.
void SerializeDatum(CArchive& ar, CDatum& date);

// A date window: the from date, then the to date.
void SerializeWindow(CArchive& ar, CDateWindow& window);
