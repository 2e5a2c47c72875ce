#pragma once

#include <optional>
#include <string>

#include "database/backup/ContainerSources.h"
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

// A backup that is due: the ring slot to write and the database files
// opened as they are now (the container holds these bytes however the files
// change before it is written).
struct DueBackup {
  std::string target;
  backup_container::ContainerSources sources;
};

// The backup of today unless a ring file already carries today's date (today
// from the clock, which may ask): the backup folder made, the slot chosen and
// the files opened. Runs where the prompts may be shown.
std::optional<DueBackup> PrepareBackup(const CDatabaseData& set);
// Writes the container of a due backup into its slot; nothing, or the
// failure's own description (UTF-8). Shows nothing, so it may run on
// another thread.
std::optional<std::string> WriteBackup(DueBackup& due);
// A failed backup as the export reports it, then "Das automatische Backup
// ist fehlgeschlagen!".
void ReportBackupFailure(const std::string& description);

// Writes today's container into the chosen ring slot unless one is already
// dated today (today from the clock). A failed export is reported after the
// export's own messages.
BackupOutcome AutoBackup(const CDatabaseData& set);

}  // namespace database_backup
