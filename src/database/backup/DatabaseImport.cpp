#include "database/backup/DatabaseImport.h"

#include <memory>
#include <vector>

#include "database/backup/BackupContainer.h"
#include "database/files/DatabaseFile.h"
#include "database/files/DatabaseMessages.h"
#include "database/files/SaveJournal.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/DatabaseTables.h"
#include "database/slots/RecordKinds.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/CArchive.h"
#include "records/SafeFileWriter.h"

namespace database_backup {
namespace {

const CStr kCaption("Datenbanken importieren ...");

// The file of a database without records, as the writer stores it.
std::string EmptyDatabaseBytes(int type) {
  CArchive ar = CArchive::StoreToMemory();
  record_kinds::Visit(type, [&](auto kind) {
    if constexpr (record_kinds::kStored<kind.value>) {
      std::vector<record_kinds::RowOf<kind.value>> none;
      StoreDatabase(ar, none, 0, CurrencyLabelOf(type));
    }
  });
  return ar.GetBytes();
}

void ReportNotAContainer(const std::string& path) {
  Platform::GetPrompts().ShowError(
      CStr("Die Datei \"") + CStr(path.c_str()) + CStr("\" ist keine externe PELK-Datenbank!"), kCaption);
}

// Writes every database of the checked container to a temporary file beside
// its database file, then replaces the eight files.
void WriteDatabases(const CDatabaseData& set, const backup_container::ContainerReader& container) {
  std::vector<std::unique_ptr<SafeFileWriter>> writers;
  for (int slot = 0; slot < static_cast<int>(backup_container::kSlotTypes.size()); ++slot) {
    const int type = backup_container::kSlotTypes[static_cast<std::size_t>(slot)];
    auto writer = std::make_unique<SafeFileWriter>(set.PathOf(type));
    if (slot < container.GetPartCount() && container.GetLength(slot) > 0) {
      container.CopyPart(slot, *writer);
    } else {
      const std::string empty = EmptyDatabaseBytes(type);
      writer->Write(empty.data(), empty.size());
    }
    writer->Finish();
    writers.push_back(std::move(writer));
  }
  save_journal::CommitAll(set.GetProgramDir(), writers);
}

}  // namespace

bool ImportDatabases(const CDatabaseData& set, const std::string& path) {
  return RunTransfer(kCaption, "Die Datenbanken konnten nicht ordnungsgemäß importiert werden!", [&] {
    try {
      const backup_container::ContainerReader container(path);
      WriteDatabases(set, container);
      return true;
    } catch (const backup_container::NotAContainer&) {
      ReportNotAContainer(path);
      return false;
    }
  });
}

}  // namespace database_backup

bool DatabaseImport::MakeSafetyCopies() {
  if (copies_.Make(set_)) return true;
  const std::string folder =
      copies_.GetFolder().empty() ? SafetyCopies::GetTempRoot() : copies_.GetFolder();
  const CStr text =
      CStr("Die Datensicherung in das temporäre Verzeichnis\n\"") + CStr(folder.c_str()) +
      CStr("\" ist fehlgeschlagen!\n\n"
           "Wählen Sie \"Ok\" um den Importiervorgang fortzusetzen.\n"
           "Wählen Sie \"Abbrechen\" um den Importiervorgang abzubrechen.\n\n"
           "Wenn Sie den Importiervorgang fortsetzen, können die Datenbanken\n"
           "im Falle eines Fehlers nicht wieder hergestellt werden.");
  return Platform::GetPrompts().Ask(text, database_backup::kCaption, PromptIcon::Warning,
                                    PromptButtons::OkCancel) == PromptAnswer::Ok;
}

bool DatabaseImport::Run(const std::string& containerPath, const Reload& reload) {
  if (database_backup::ImportDatabases(set_, containerPath) && reload()) {
    copies_.Remove();
    return true;
  }
  const CStr question(
      "Beim Importieren oder Laden der Datenbanken ist mindestens ein Fehler aufgetreten!\n"
      "Sollen die ursprünglichen Datenbanken wieder hergestellt werden?");
  if (Platform::GetPrompts().AskYesNo(question, database_backup::kCaption)) RestoreAndReload(reload);
  return false;
}

void DatabaseImport::RestoreAndReload(const Reload& reload) {
  if (!copies_.Restore(set_)) {
    Platform::GetPrompts().ShowError(CStr("Das Wiederherstellen der Datenbanken ist fehlgeschlagen!"),
                                     database_backup::kCaption);
  }
  reload();  // whatever it finds; an answer to end the program does not end it here
}
