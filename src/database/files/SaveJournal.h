#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/files/CommitRecord.h"
#include "records/CArchiveException.h"

class SafeFileWriter;

// Database files that are saved together are replaced together: all old or
// all new, whenever the program or the machine stops. The temporary files
// are synced first; then a commit record naming the renames is put in the
// data folder and synced (the commit point); then the renames are done, the
// folder is synced and the record removed. At the next load a complete
// record is finished (roll forward) and temporary files without one are
// removed (roll back). Folders end in "/".
namespace save_journal {

// What the load found of an earlier save.
enum class Recovery {
  kClean,          // no record and no temporary file
  kRolledForward,  // a complete record: its renames were finished and it was removed
  kRolledBack,     // temporary files without a record were removed
  kDamaged,        // a damaged record: nothing was changed
  kForeign,        // a record of another program or version: nothing was changed
  kUnreadable,     // a record that could not be read: nothing was changed
  kUnfinished,     // a complete record whose renames could not all be done
};

struct RecoveryResult {
  Recovery recovery = Recovery::kClean;
  std::string failure;  // kUnreadable, kUnfinished: why (UTF-8)
};

// Before anything is read: finishes or undoes a save that was stopped.
RecoveryResult Recover(const std::string& folder);

// Before a save writes: finishes a complete record an earlier save of this
// run left behind (when its renames or its removal failed). The failure when
// its renames still cannot be done; a damaged, foreign or unreadable record
// is left for the save's own record to replace.
std::optional<CArchiveException> FinishPending(const std::string& folder);

// Puts the files of the writers, whose temporary files are finished, in
// place together (after finishing a pending record, see FinishPending).
// Throws CArchiveException when the commit record could not be put in
// place: then no file was replaced. Otherwise the save is
// committed, and the result holds, per writer, the failure of its rename (the
// next load finishes it) or nothing. One writer needs no record.
std::vector<std::optional<CArchiveException>> CommitTogether(const std::string& folder,
                                                             const std::vector<SafeFileWriter*>& writers);

// CommitTogether for writers that must all be in place: throws the first
// failure, also one of a rename after the commit point.
void CommitAll(const std::string& folder, const std::vector<std::unique_ptr<SafeFileWriter>>& writers);

// The path of the commit record in the folder.
std::string RecordPath(const std::string& folder);
// The names of the files a stopped save can leave in the folder: the commit
// record and the temporary files of the database files and of the record.
std::vector<std::string> LeftoverNames(const std::string& folder);

}  // namespace save_journal
