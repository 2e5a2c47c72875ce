#pragma once

#include <string>

#include "ui/CBasisDialog.h"

class CDatabaseSet;
class CSortListCtrl;
class QPushButton;

// The frame of the import dialogs: the file of another database is read
// once when the dialog opens into the rows of a list, whose columns and
// widths the profile keeps; the user removes rows and brings them all back,
// OK takes the listed rows into the database set, Cancel takes nothing.
// An import names how it reads the file, fills the list and counts.
class CImportDialog : public CBasisDialog {
  Q_OBJECT

 protected:
  // layoutPrefix: the prefix of the list's layout in the profile ("Kun").
  CImportDialog(int templateId, const char* layoutPrefix, CDatabaseSet& set,
                const std::string& path, QWidget* parent);

  // Names the dialog and its help page, takes the form's list of rows and
  // connects OK, Cancel, the remove button and the reset button; after the
  // controls were set up.
  void InitButtons(const char* helpTopic, CSortListCtrl* list, QPushButton* removeButton,
                   QPushButton* resetButton);
  // Reads the file and fills the list; closes the dialog when there is
  // nothing to import.
  bool OnInitDialog() override;
  void OnCancel() override;

  CSortListCtrl* List() const;
  void SaveLayout() const;

  // Reads the file into the loaded rows; false when it gives nothing to
  // import or the user stops.
  virtual bool LoadFile() = 0;
  // Forgets the loaded rows of a file that gave nothing.
  virtual void ClearLoaded() = 0;
  virtual void InsertColumns() = 0;
  // Shows every loaded row again.
  virtual void OnReset() = 0;
  virtual void OnRemove() = 0;
  virtual void OnColumnClicked(int column) = 0;
  // The selection or the rows of the list changed.
  virtual void OnListChanged() = 0;

  CDatabaseSet& set_;
  // The file imported from.
  const std::string path_;

 private:
  const char* layoutPrefix_;
  CSortListCtrl* list_ = nullptr;
  bool loaded_ = false;
};
