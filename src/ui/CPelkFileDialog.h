#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The program's open and save dialog for one kind of file: its filter offers
// "description (*.extension)" and "Alle Dateien (*)", the extension is added
// to a name typed without one, and an initial folder is created when it does
// not exist. The dialog is Qt's own (not the desktop's), so it looks the same
// everywhere and tests can drive it.
class CPelkFileDialog {
 public:
  static constexpr int kIdOk = 1;
  static constexpr int kIdCancel = 2;
  // Extra flag: several files may be chosen in the open form.
  static constexpr int kMultiSelect = 0x200;

  // An initial folder or file name may be empty. A file name holding a
  // wildcard ("*.bkm") stands in the name field as a pattern: confirmed, it
  // lists the files that match, and the dialog waits for a file's name.
  CPelkFileDialog(bool open, QWidget* parent, const QString& title, const QString& extension,
                  const QString& description, const QString& initialFolder = QString(),
                  const QString& fileName = QString(), int flags = 0);

  // Runs the dialog; kIdOk when a file was chosen, else kIdCancel. The open
  // form takes only existing files; the save form any name (an existing file
  // is replaced only after the dialog's own question).
  int DoModal();

  // The chosen file; the first one of a multiple choice.
  QString GetPathName() const { return chosen_.value(0); }
  // Every chosen file, with its full path.
  QStringList GetPathNames() const { return chosen_; }

  // The filter entries and the path the dialog starts with (folder + name).
  QStringList GetFilters() const;
  QString GetInitialPath() const { return initialPath_; }

  // The object name of the running dialog, for tests.
  static QString DialogName() { return QStringLiteral("pelkFileDialog"); }

 private:
  bool open_;
  QPointer<QWidget> parent_;
  QString title_;
  QString extension_;
  QString description_;
  QString folder_;
  QString fileName_;
  QString initialPath_;
  int flags_;
  QStringList chosen_;
};
