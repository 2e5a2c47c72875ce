#include "database/backup/DatabaseExport.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "database/backup/BackupContainer.h"
#include "database/backup/SafetyCopies.h"
#include "database/files/DatabaseMessages.h"
#include "database/slots/CDatabaseData.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"

namespace fs = std::filesystem;

namespace database_backup {
namespace {

const CStr kCaption(kExportCaption);

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  const fs::path canonicalA = fs::weakly_canonical(fs::absolute(a, error), error);
  if (error) return false;
  const fs::path canonicalB = fs::weakly_canonical(fs::absolute(b, error), error);
  return !error && canonicalA == canonicalB;
}

void ReportRefused(RefusedTarget why, const std::string& path) {
  const CStr where = why == RefusedTarget::kDatabaseFile
                         ? CStr("\" ist eine der PELK-Datenbanken")
                         : CStr("\" liegt in einem Verzeichnis der Datensicherung für das Importieren");
  Platform::GetPrompts().ShowError(
      CStr("Die Datei \"") + CStr(path.c_str()) + where +
          CStr(" und kann nicht als Ziel des Exports verwendet werden!\n\n"
               "Bitte wählen Sie einen anderen Dateinamen."),
      kCaption);
}

}  // namespace

std::vector<std::string> DatabasePaths(const CDatabaseData& set) {
  std::vector<std::string> paths;
  for (int type : backup_container::kSlotTypes) paths.push_back(set.PathOf(type));
  return paths;
}

RefusedTarget CheckExportTarget(const CDatabaseData& set, const std::string& path) {
  for (int type : backup_container::kSlotTypes) {
    if (IsSameFile(path, set.PathOf(type))) return RefusedTarget::kDatabaseFile;
  }
  if (SafetyCopies::IsInSafetyFolder(path)) return RefusedTarget::kSafetyFolder;
  return RefusedTarget::kNone;
}

bool ExportDatabases(const CDatabaseData& set, const std::string& path) {
  const RefusedTarget refused = CheckExportTarget(set, path);
  if (refused != RefusedTarget::kNone) {
    ReportRefused(refused, path);
    return false;
  }
  return RunTransfer(kCaption, kExportFailedText, [&] {
    backup_container::WriteContainer(DatabasePaths(set), path);
    return true;
  });
}

}  // namespace database_backup
