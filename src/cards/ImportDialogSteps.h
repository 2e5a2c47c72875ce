#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "text/CStr.h"

class QWidget;

// The steps the import dialogs share: reading the chosen file, the
// questions and messages about its records, and removing list rows.
namespace import_dialog {

// The texts of one import: the dialogs' caption and the name of the kind of
// database ("Kundendatenbank").
struct ImportTexts {
  const char* caption;
  const char* database;
};

// "einen Datensatz" or "<count> Datensätze".
CStr RecordCount(int count);

// Asks whether to go on with count records of the kind ("unzulässigen
// Daten"); true to go on.
bool AskToContinue(const ImportTexts& texts, int count, const char* what);

// Reads the file with the busy cursor, the dialog and its main window drawn
// first; tells the user when it could not be read.
bool ReadFile(const ImportTexts& texts, QWidget* dialog, const std::function<bool()>& read);

// Tells the user there is nothing to import; false.
bool ReportNothingToImport(const ImportTexts& texts);

// Announces that the database cannot take every record (the import goes on).
void ReportDatabaseFull(const ImportTexts& texts);

// Drops the records that are not valid and asks to go on when any were;
// then false when the user stops or nothing is left, and the full-database
// notice when stored plus the records exceed the capacity.
template <typename T>
bool KeepImportable(const ImportTexts& texts, std::vector<T>& records, int stored, int capacity) {
  const auto invalid =
      std::remove_if(records.begin(), records.end(), [](const T& r) { return !r.IsValid(); });
  const int dropped = static_cast<int>(records.end() - invalid);
  records.erase(invalid, records.end());
  if (dropped > 0 && !AskToContinue(texts, dropped, "unzulässigen Daten")) return false;
  if (records.empty()) return ReportNothingToImport(texts);
  if (static_cast<long long>(stored) + static_cast<long long>(records.size()) > capacity) {
    ReportDatabaseFull(texts);
  }
  return true;
}

// The rows without those at the selected indexes (ascending).
template <typename T>
std::vector<T> WithoutRows(const std::vector<T>& rows, const std::vector<int>& selected) {
  std::vector<T> kept;
  kept.reserve(rows.size() - std::min(rows.size(), selected.size()));
  std::size_t next = 0;
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    if (next < selected.size() && selected[next] == row) {
      ++next;
    } else {
      kept.push_back(rows[static_cast<std::size_t>(row)]);
    }
  }
  return kept;
}

}  // namespace import_dialog
