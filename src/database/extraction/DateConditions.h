#pragma once

#include "text/CStr.h"

// Conditions on date fields: which fields read their condition text as a
// date, and which texts such a condition can use.
namespace date_conditions {

// Whether a condition on that field of the list kind compares dates, its
// text read by CDatum::FromCondition; false for field 0 and for kinds and
// fields outside the lists.
bool IsDateField(int kind, int field);

// Whether a date condition's text is usable: empty (no date) or a date
// that CDatum::FromCondition reads.
bool IsReadable(const CStr& text);

}  // namespace date_conditions
