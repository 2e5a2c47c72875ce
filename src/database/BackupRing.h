#pragma once

#include <string>

#include "records/CDatum.h"

class CDatabaseData;

// The daily backup: a ring of ten containers "backup0.bkm" .. "backup9.bkm"
// in the backup folder of the program directory. Once a day the oldest of
// them is replaced by a container of the database files.
namespace database_backup {

inline constexpr int kRingSize = 10;

enum class BackupOutcome {
  kNotDue,   // a ring file already carries today's date
  kWritten,
  kFailed,   // the user has been told
};

// The backup folder of the program directory, ending in "/".
std::string BackupFolderOf(const CDatabaseData& set);
// The file of a ring slot 0..9 in the folder.
std::string RingSlotPath(const std::string& folder, int slot);
// The last-write time of a file in local time, to the second; MinDate when
// the file is missing, cannot be read or has no date.
CDatum RingSlotDate(const std::string& path);
// The slot to write: the first one with the earliest date (missing files
// count as MinDate, so the ring fills from slot 0 upwards); -1 when a slot
// is dated today, in which case the slots after it are not examined.
int ChooseRingSlot(const std::string& folder, const CDatum& today);

// Writes today's container into the chosen ring slot unless one is already
// dated today (today from the clock). A failed export is reported after the
// export's own messages.
BackupOutcome AutoBackup(const CDatabaseData& set);

}  // namespace database_backup
