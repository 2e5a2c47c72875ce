#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <string>

#include "app/CPelkDoc.h"
#include "ui/CBasisDialog.h"

// The frame of the import commands: the file dialog in the backup folder,
// then the import dialog over the chosen file. The import is one change of
// the databases: its notice rebuilds the active list when it shows them.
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
  D dialog(doc.Databases, path, owner);
  dialog.DoModal();
}

}  // namespace import_command
