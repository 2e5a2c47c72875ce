#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CProduktImportItem.h"
#include "CImportRowsDialog.h"
#include "ProduktImport.h"

class CDatabaseSet;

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

  // Kept from the last recount.
  produkt_import::ImportCounts counts_;
};
