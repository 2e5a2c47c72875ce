#pragma once

#include <string>

#include "records/CStr.h"

// The boxes the database files show. Captions name the database: its name
// followed by " laden ..." for reading, " speichern ..." for writing.

// The description of a memory failure, in the form of the other failure texts.
inline constexpr const char* kOutOfMemoryText = "Nicht genügend Arbeitsspeicher.";

// A failure's own description (UTF-8), then "... konnte nicht ordnungsgemäß geladen werden!".
void ReportLoadFailure(int recordType, const char* description);
// A failure's own description (UTF-8), then "... konnte nicht ordnungsgemäß gespeichert werden!".
void ReportSaveFailure(int recordType, const char* description);
void ReportWrongMagic(int recordType, const std::string& path);
void ReportIncompatibleVersion(int recordType);
// True when the user agrees to shorten the database to the capacity.
bool AskShortenDatabase(int recordType, int count, int capacity);
// True when the user agrees to save the converted database now.
bool AskSaveConverted(int recordType);
// True when the user agrees to save the upgraded database now.
bool AskSaveUpgraded(int recordType);
