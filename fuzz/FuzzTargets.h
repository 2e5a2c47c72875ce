#pragma once

#include <array>

#include "records/RecordType.h"

// The names of the fuzz targets, which are also the folders of their seeds
// (fuzz/corpus/<name>/); CMakeLists.txt builds the same names.
inline constexpr std::array<const char*, kRecordTypeCount> kDatabaseTargets = {
    "fuzz_db_kunde", "fuzz_db_produkt", "fuzz_db_umsatz",  nullptr,          "fuzz_db_gruppe",
    nullptr,         "fuzz_db_kinder",  "fuzz_db_termin", "fuzz_db_urlaub", "fuzz_db_zielplan"};
inline constexpr const char* kArchiveTarget = "fuzz_archive";
inline constexpr const char* kOrderTarget = "fuzz_order";
inline constexpr const char* kLayoutTarget = "fuzz_layout";
inline constexpr const char* kCommitTarget = "fuzz_commit";
