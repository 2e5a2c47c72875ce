#pragma once

#include <functional>
#include <string>

#include "database/backup/SafetyCopies.h"

class CDatabaseData;

namespace database_backup {

// Replaces the eight database files of the set's program directory by the
// databases of a container (an older container gives an empty target-plan
// database). The whole container is read and checked first; then all files
// are written together, none replaced unless all could be written. Does not
// reload them. False after the user was told why.
bool ImportDatabases(const CDatabaseData& set, const std::string& path);

}  // namespace database_backup

// The import command around the file dialog: safety copies first, then the
// import and the reload, and on failure the question whether to put the
// original databases back.
class DatabaseImport {
 public:
  explicit DatabaseImport(const CDatabaseData& set) : set_(set) {}

  // Copies the database files aside. When a copy fails the user is warned
  // and may go on; false when the command ends here.
  bool MakeSafetyCopies();
  // Imports the container and reloads the databases with reload (true when
  // every file was read and the check passed). True when both succeeded (the
  // copies are then deleted); otherwise asks whether to restore and, with
  // yes, restores and reloads. A load that asks to end the program does not
  // end it here. CDatabaseSet::ImportDatabases runs it with the set's load.
  using Reload = std::function<bool()>;
  bool Run(const std::string& containerPath, const Reload& reload);

  const SafetyCopies& GetSafetyCopies() const { return copies_; }

 private:
  void RestoreAndReload(const Reload& reload);

  const CDatabaseData& set_;
  SafetyCopies copies_;
};
