#include "DatabaseTransferCommands.h"

#include <QWidget>
#include <string>

#include "CPelkDoc.h"
#include "database/backup/BackupRing.h"
#include "lists/CListRebuildBatch.h"
#include "database/backup/DatabaseExport.h"
#include "database/backup/DatabaseImport.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CPelkFileDialog.h"
#include "ui/CWaitCursor.h"

namespace database_transfer {
namespace {

QString ContainerExtension() { return ToQString(GlobalConstants::Get().FileExtensions[1]); }

// The file dialog for a container, opening in the backup folder; the chosen
// path, empty when the user cancelled.
std::string AskContainerPath(const CPelkDoc& doc, QWidget* owner, bool open, const char* title) {
  const QString extension = ContainerExtension();
  CPelkFileDialog dialog(open, owner, ToQString(CStr(title)), extension,
                         QStringLiteral("Externe PELK-Datenbanken"),
                         QString::fromStdString(database_backup::BackupFolderOf(doc.Databases)),
                         QStringLiteral("*.") + extension);
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return {};
  // The window under the dialog is drawn again before the work begins.
  if (owner != nullptr) owner->repaint();
  return dialog.GetPathName().toStdString();
}

}  // namespace

void OnExportDatabases(CPelkDoc& doc, QWidget* owner) {
  for (;;) {
    const std::string path = AskContainerPath(doc, owner, false, "Datenbanken exportieren ...");
    if (path.empty()) return;
    bool written = false;
    {
      const CWaitCursor wait;
      written = database_backup::ExportDatabases(doc.Databases, path);
    }
    if (written) return;
    // Only a refused target is worth another choice; any other failure has
    // been reported and ends the command.
    if (database_backup::CheckExportTarget(doc.Databases, path) ==
        database_backup::RefusedTarget::kNone) {
      return;
    }
  }
}

void OnImportDatabases(CPelkDoc& doc, QWidget* owner) {
  DatabaseImport import(doc.Databases);
  if (!import.MakeSafetyCopies()) return;
  const std::string path = AskContainerPath(doc, owner, true, "Datenbanken importieren ...");
  if (path.empty()) return;
  const CWaitCursor wait;
  // The imported (or restored) databases are shown once, from the customer
  // list, however many change notices the import raises.
  const CListRebuildBatch rebuild(doc, CListRebuildBatch::AtEnd::kRebuild);
  doc.Databases.ImportDatabases(import, path);
  doc.ResetListState();
}

}  // namespace database_transfer
