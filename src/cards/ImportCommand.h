#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <string>

#include "app/CPelkDoc.h"
#include "lists/CListRebuildBatch.h"
#include "ui/CBasisDialog.h"

// The frame of the import commands: the file dialog in the backup folder,
// then the import dialog over the chosen file; after an import the active
// list is rebuilt.
namespace import_command {

// The chosen database file; empty when the user cancelled.
std::string AskPath(const CPelkDoc& doc, QWidget* owner, const QString& title,
                    const QString& description);

// Runs the import dialog D (database set, path, owner) over the file the
// user picks.
template <typename D>
void Run(CPelkDoc& doc, const QString& title, const QString& description) {
  QWidget* owner = QApplication::activeWindow();
  const std::string path = AskPath(doc, owner, title, description);
  if (path.empty()) return;
  int result = CBasisDialog::kIdCancel;
  {
    // The list is rebuilt once below, whatever the save raised.
    const CListRebuildBatch batch(doc, CListRebuildBatch::AtEnd::kKeep);
    D dialog(doc.Databases, path, owner);
    result = dialog.DoModal();
  }
  if (result == CBasisDialog::kIdOk) doc.ShowList(doc.ListKind, doc.ListMode, false);
}

}  // namespace import_command
