#pragma once

#include <new>
#include <string>
#include <vector>

#include "database/files/SaveJournal.h"
#include "records/CArchiveException.h"
#include "text/CStr.h"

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

// What the load found of an earlier save that was stopped: a damaged or
// foreign commit record at the path, or one that could not be read or whose
// renames could not be finished (with the failure's description, UTF-8).
// Nothing for the others.
void ReportRecovery(const save_journal::RecoveryResult& result, const std::string& recordPath);

// Why a save failed (the failure's description, UTF-8), under the caption
// of the database whose file it hit, or of the databases' save for a failure
// of the save as a whole (a negative type).
void ReportSaveCause(int recordType, const char* description);
// The databases of a save (in slot order) whose files were not written:
// "Die Kundendatenbank konnte nicht ordnungsgemäß gespeichert werden!" for
// one, the same sentence naming each of several.
void ReportDatabasesNotSaved(const std::vector<int>& recordTypes);

// A failure of a whole transfer (export, import): its own description
// (UTF-8), then the transfer's failed text, both under its caption.
void ReportTransferFailure(const CStr& caption, const char* description, const char* failedText);

// Runs a transfer and returns what it returns; when it fails reading or
// writing an archive, or runs out of memory, reports that and returns false.
template <typename Work>
bool RunTransfer(const CStr& caption, const char* failedText, Work&& work) {
  try {
    return work();
  } catch (const CArchiveException& e) {
    ReportTransferFailure(caption, e.what(), failedText);
  } catch (const std::bad_alloc&) {
    ReportTransferFailure(caption, kOutOfMemoryText, failedText);
  }
  return false;
}
