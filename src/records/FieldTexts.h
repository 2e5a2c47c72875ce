#pragma once

#include <array>

#include "text/CStr.h"
#include "RecordType.h"

using FieldTextTable = std::array<CStr, kRecordTypeCount * kFieldSlots>;

// Fills the one-line field labels and the two-line column titles of every
// field of every record type (index type * 60 + field); money fields end in
// the currency suffix.
void FillFieldTexts(FieldTextTable& labels, FieldTextTable& headers, const CStr& currencySuffix);
