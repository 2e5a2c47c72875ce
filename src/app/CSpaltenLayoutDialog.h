#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "lists/CColumnLayout.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CPelkDoc;
class QListWidget;

namespace Ui {
class CSpaltenLayoutDialog;
}

// "Spaltenlayout bearbeiten ...": which fields of a list are columns and in
// which order. Named layouts of the list are kept as files in the layouts
// folder; "Neuer Standard" makes the layout the one the list starts with,
// which the column-layout command stores in the profile.
// Widths and alignments are not edited here: every field keeps those it has
// in the working layout.
class CSpaltenLayoutDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 210;

  CSpaltenLayoutDialog(int kind, const CColumnLayout& layout, QWidget* parent = nullptr);
  ~CSpaltenLayoutDialog() override;

  // The working layout; after OK the one the user chose.
  const CColumnLayout& GetLayout() const { return layout_; }
  // The layout last made the new default, if "Neuer Standard" was confirmed.
  const std::optional<CColumnLayout>& GetNewDefault() const { return newDefault_; }

  // Refills the saved-layout list with the layout files of this list.
  void FillSavedLayouts();
  // Refills the shown and the available fields from the working layout.
  void FillFieldLists();
  // The layout the two field lists describe: the shown fields in their order,
  // then the available ones, each with its width and alignment from the
  // working layout. Without shown fields, a fresh layout.
  CColumnLayout BuildLayout() const;
  void UpdateButtons();

  // The column-layout command: edits the layout of the document's shown list;
  // on OK the document takes it and the view repaints from its first column;
  // a new default is stored in the profile whether the dialog ends with OK or
  // not. True on OK.
  static bool Run(CPelkDoc& doc, QWidget* parent);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  QListWidget* Available() const;
  QListWidget* Shown() const;
  QListWidget* Saved() const;
  QString LayoutFolder() const;
  QString Extension() const;
  QString SavedLayoutPath(const QString& name) const;
  QString CurrentSavedName() const;
  // Whether the file holds a layout of this list; archive failures throw.
  bool IsLayoutOfList(const QString& path) const;
  void AddField(QListWidget* list, int field);

  static void MoveListItem(QListWidget* from, QListWidget* to, int index);
  static void MoveSelected(QListWidget* from, QListWidget* to);
  static void MoveAll(QListWidget* from, QListWidget* to);

  void OnShowSelected();
  void OnHideSelected();
  void OnMoveForward();
  void OnMoveBack();
  void OnShowAll();
  void OnHideAll();
  void OnLoadLayout();
  void OnSaveLayout();
  void OnDeleteLayout();
  void OnNewDefault();
  void OnReset();

  std::unique_ptr<Ui::CSpaltenLayoutDialog> ui_;

  CColumnLayout layout_;
  std::optional<CColumnLayout> newDefault_;
  int kind_;
  CTipCtrl tips_;
};
