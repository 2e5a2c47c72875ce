#pragma once

#include <functional>

#include "database/slots/CDatabaseData.h"

// Loading and saving the databases as a whole. The integrity check and the
// derivation of the computed data belong to the set; the set hands them in.
namespace database_storage {

// What loading the databases ends in.
enum class LoadOutcome {
  kLoaded,      // every file read and the check passed
  kIncomplete,  // a file failed or the check failed, and the user goes on
  kEndProgram,  // the check failed and the user chose to end the program
};

// Reads all eight files (a folder without any database file is a new
// installation: the eight empty files are written first), then runs check
// and, unless the user then chooses to end the program, derive.
LoadOutcome Load(CDatabaseData& set, const std::function<bool()>& check,
                 const std::function<void()>& derive);
// Runs check and, when it passes, writes the flagged databases together (none
// is replaced unless all could be written); derive runs while the disk syncs.
// written gets the flags of the files written (0 after a refused check).
// False when anything was not written: then each flagged slot whose file was
// not written is put back to what that file holds (read again without
// questions, or empty when its last load failed and no save wrote it since)
// and derive runs again with true: the records read back want the whole
// derived pass. After the writes derive runs with false.
bool Save(CDatabaseData& set, int flags, const std::function<bool()>& check,
          const std::function<void(bool)>& derive, int& written);
// Writes a file without records for a database kind; false for the two row
// kinds and unknown kinds.
bool WriteEmpty(const CDatabaseData& set, int recordType);

}  // namespace database_storage
