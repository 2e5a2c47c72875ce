#include "KundenImportCommand.h"

#include <QApplication>
#include <QWidget>
#include <string>

#include "CKundenImportDialog.h"
#include "app/CPelkDoc.h"
#include "database/BackupRing.h"
#include "lists/CListRebuildBatch.h"
#include "ui/CPelkFileDialog.h"

namespace kunden_import {
namespace {

// The chosen customer database file; empty when the user cancelled.
std::string AskPath(const CPelkDoc& doc, QWidget* owner) {
  CPelkFileDialog dialog(true, owner, QStringLiteral("Kundendaten importieren ..."),
                         QStringLiteral("dat"), QStringLiteral("Pelk-Kundendatenbanken"),
                         QString::fromStdString(database_backup::BackupFolderOf(doc.Databases)),
                         QStringLiteral("*.dat"));
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return {};
  return dialog.GetPathName().toStdString();
}

}  // namespace

void OnImportKunden(CPelkDoc& doc) {
  QWidget* owner = QApplication::activeWindow();
  const std::string path = AskPath(doc, owner);
  if (path.empty()) return;
  int result = CBasisDialog::kIdCancel;
  {
    // The list is rebuilt once below, whatever the save raised.
    const CListRebuildBatch batch(doc, CListRebuildBatch::AtEnd::kKeep);
    CKundenImportDialog dialog(doc.Databases, path, owner);
    result = dialog.DoModal();
  }
  if (result == CBasisDialog::kIdOk) doc.ShowList(doc.ListKind, doc.ListMode, false);
}

}  // namespace kunden_import
