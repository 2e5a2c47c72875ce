#pragma once

#include <string>

class CDatabaseData;

namespace database_backup {

// Why a path may not take an export.
enum class RefusedTarget {
  kNone,
  kDatabaseFile,  // one of the eight database files of the set
  kSafetyFolder,  // a file in a safety-copy folder of an import
};

RefusedTarget CheckExportTarget(const CDatabaseData& set, const std::string& path);

// Writes the container of the set's eight database files (as they lie on
// disk) to the path by safe replace. False after the user was told why: a
// refused target, or a file failure followed by the export's message; the
// file at the path then keeps its old content.
bool ExportDatabases(const CDatabaseData& set, const std::string& path);

}  // namespace database_backup
