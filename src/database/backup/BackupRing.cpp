#include "database/backup/BackupRing.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <new>
#include <system_error>

#include "database/backup/DatabaseExport.h"
#include "database/files/DatabaseMessages.h"
#include "database/slots/CDatabaseData.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"

namespace fs = std::filesystem;

namespace database_backup {

std::string BackupFolderOf(const CDatabaseData& set) {
  return set.GetProgramDir() + GlobalConstants::Get().DataFolderNames[0].Bytes();
}

std::string RingSlotPath(const std::string& folder, int slot) {
  return folder + "backup" + std::to_string(slot) + "." + GlobalConstants::Get().FileExtensions[1].Bytes();
}

CDatum RingSlotDate(const std::string& path) {
  const CDatum& none = GlobalConstants::Get().MinDate;
  std::error_code error;
  if (!fs::is_regular_file(path, error) || ::access(path.c_str(), R_OK) != 0) return none;
  const fs::file_time_type written = fs::last_write_time(path, error);
  if (error) return none;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
  const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
  std::tm local{};
  if (::localtime_r(&time, &local) == nullptr) return none;
  const CDatum date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec);
  return date.IsValid() ? date : none;
}

int ChooseRingSlot(const std::string& folder, const CDatum& today) {
  int candidate = 0;
  CDatum oldest;
  for (int slot = 0; slot < kRingSize; ++slot) {
    const CDatum date = RingSlotDate(RingSlotPath(folder, slot));
    if (date.GetDatePart() == today) return -1;
    if (slot == 0 || date < oldest) {
      candidate = slot;
      oldest = date;
    }
  }
  return candidate;
}

std::optional<DueBackup> PrepareBackup(const CDatabaseData& set) {
  const std::string folder = BackupFolderOf(set);
  std::error_code error;
  fs::create_directories(folder, error);  // a failure shows when the container is written
  const int slot = ChooseRingSlot(folder, CDatum::GetToday(true));
  if (slot < 0) return std::nullopt;
  return DueBackup{RingSlotPath(folder, slot), backup_container::ContainerSources(DatabasePaths(set))};
}

std::optional<std::string> WriteBackup(DueBackup& due) {
  try {
    due.sources.WriteContainer(due.target);
    return std::nullopt;
  } catch (const CArchiveException& e) {
    return std::string(e.what());
  } catch (const std::bad_alloc&) {
    return std::string(kOutOfMemoryText);
  }
}

void ReportBackupFailure(const std::string& description) {
  ReportTransferFailure(CStr(kExportCaption), description.c_str(), kExportFailedText);
  Platform::GetPrompts().ShowError(CStr("Das automatische Backup ist fehlgeschlagen!"),
                                   CStr("Automatisches Backup ..."));
}

BackupOutcome AutoBackup(const CDatabaseData& set) {
  std::optional<DueBackup> due = PrepareBackup(set);
  if (!due) return BackupOutcome::kNotDue;
  const std::optional<std::string> failure = WriteBackup(*due);
  if (!failure) return BackupOutcome::kWritten;
  ReportBackupFailure(*failure);
  return BackupOutcome::kFailed;
}

}  // namespace database_backup
