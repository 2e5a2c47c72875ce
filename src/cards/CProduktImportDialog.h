#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CProduktImportItem.h"
#include "CImportRowsDialog.h"
#include "ProduktImport.h"

class CDatabaseSet;
class QLineEdit;
class QPushButton;

namespace Ui {
class CProduktImportDialog;
}

// Takes the products of another product database file into the database
// set, with the product groups they need. The file is read once when the
// dialog opens into one row per product; order numbers already in use get
// "#" appended, and group numbers the database lacks become new groups.
// The user may remove rows, give rows another existing group and reset
// both; OK inserts the listed products and the groups still missing and
// saves once.
class CProduktImportDialog : public CImportRowsDialog<CProduktImportItem> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 207;
  static constexpr int kMarkedCount = 1501;
  static constexpr int kTotalCount = 1502;
  static constexpr int kChangedCount = 1503;
  static constexpr int kGruppenCount = 1504;
  static constexpr int kNewGruppenCount = 1505;
  static constexpr int kChangeGruppe = 1506;
  static constexpr int kRemove = 1507;
  // The most products and product groups the database holds.
  static constexpr int kMaxProdukte = produkt_import::kMaxProdukte;
  static constexpr int kMaxGruppen = produkt_import::kMaxGruppen;

  CProduktImportDialog(CDatabaseSet& set, const std::string& path, QWidget* parent = nullptr);
  ~CProduktImportDialog() override;

  // The rows built from the file and those the list shows.
  const std::vector<CProduktImportItem>& GetLoadedItems() const { return loaded_; }
  const std::vector<CProduktImportItem>& GetShownItems() const { return shown_; }

 protected:
  void OnOK() override;
  bool LoadFile() override;
  void InsertColumns() override;
  void UpdateCounters(bool recount) override;

 private:
  void OnChangeGroup();
  void Recount();
  void ReportSave(bool saved, int produkte, int gruppen) const;

  std::unique_ptr<Ui::CProduktImportDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    okButton_ = form.c1;
    resetButton_ = form.c1496;
    markedCount_ = form.c1501;
    totalCount_ = form.c1502;
    changedNumbers_ = form.c1503;
    groupCount_ = form.c1504;
    newGroupCount_ = form.c1505;
    changeGroupButton_ = form.c1506;
    removeButton_ = form.c1507;
  }
  QPushButton* okButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QLineEdit* markedCount_ = nullptr;
  QLineEdit* totalCount_ = nullptr;
  QLineEdit* changedNumbers_ = nullptr;
  QLineEdit* groupCount_ = nullptr;
  QLineEdit* newGroupCount_ = nullptr;
  QPushButton* changeGroupButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;

  // Kept from the last recount.
  produkt_import::ImportCounts counts_;
};
