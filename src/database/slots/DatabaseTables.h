#pragma once

#include <array>

#include "text/CStr.h"
#include "records/RecordType.h"

// The current file version of each stored record type (0 for the two row
// types without a file).
inline constexpr std::array<int, kRecordTypeCount> DatabaseVersions = {261, 260, 259, 0, 257,
                                                                       0,   257, 257, 256, 257};

// The most records each database may hold.
inline constexpr std::array<int, kRecordTypeCount> DatabaseCapacities = {
    90000, 10000000, 10000000, 0, 9999, 0, 10000000, 10000000, 10000000, 10000000};

// Products, sales and target plans hold money amounts and carry the currency
// label in their file header.
bool HasCurrencyLabel(int recordType);

// The currency label written with a database of this type: the currency
// suffix for the three money databases, else empty.
CStr CurrencyLabelOf(int recordType);

// The database name ("Kundendatenbank") and the captions built from it.
const CStr& DatabaseName(int recordType);
CStr LoadCaption(int recordType);
CStr SaveCaption(int recordType);
