#include "ImportCommand.h"

#include "database/backup/BackupRing.h"
#include "ui/CPelkFileDialog.h"

namespace import_command {

std::string AskPath(const CPelkDoc& doc, QWidget* owner, const QString& title,
                    const QString& description) {
  CPelkFileDialog dialog(true, owner, title, QStringLiteral("dat"), description,
                         QString::fromStdString(database_backup::BackupFolderOf(doc.Databases)),
                         QStringLiteral("*.dat"));
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return {};
  return dialog.GetPathName().toStdString();
}

}  // namespace import_command
