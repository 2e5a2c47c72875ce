#pragma once

#include <string>
#include <vector>

class CDatabaseData;

namespace database_backup {

// The caption of the export's boxes and the text that follows a failure's own.
inline constexpr const char* kExportCaption = "Datenbanken exportieren ...";
inline constexpr const char* kExportFailedText =
    "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!";

// Why a path may not take an export.
enum class RefusedTarget {
  kNone,
  kDatabaseFile,  // one of the eight database files of the set
  kSafetyFolder,  // a file in a safety-copy folder of an import
};

// The paths of the set's eight database files in the container's order.
std::vector<std::string> DatabasePaths(const CDatabaseData& set);

RefusedTarget CheckExportTarget(const CDatabaseData& set, const std::string& path);

// Writes the container of the set's eight database files (as they lie on
// disk) to the path by safe replace. False after the user was told why: a
// refused target, or a file failure followed by the export's message; the
// file at the path then keeps its old content.
bool ExportDatabases(const CDatabaseData& set, const std::string& path);

}  // namespace database_backup
