#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/CKunde.h"
#include "CImportRowsDialog.h"
#include "KundenImport.h"

class CDatabaseSet;

namespace Ui {
class CKundenImportDialog;
}

// Takes the customers of another customer database file into the database
// set as new customers. The file is read once when the dialog opens; the
// user may remove customers from the list and bring them back, and OK
// inserts every listed customer under a new number and saves once.
// Partner links inside the file become inline partner data.
class CKundenImportDialog : public CImportRowsDialog<CKunde> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 200;
  // The status of an imported customer ("Übernommener Kunde").
  static constexpr int kImportedStatus = kunden_import::kImportedStatus;
  // The most customers the database holds.
  static constexpr int kMaxKunden = kunden_import::kMaxKunden;

  CKundenImportDialog(CDatabaseSet& set, const std::string& path, QWidget* parent = nullptr);
  ~CKundenImportDialog() override;

  // The customers read from the file (after the partner links were
  // resolved) and those the list shows.
  const std::vector<CKunde>& GetLoadedKunden() const { return loaded_; }
  const std::vector<CKunde>& GetShownKunden() const { return shown_; }

 protected:
  void OnOK() override;
  bool LoadFile() override;
  void InsertColumns() override;
  void UpdateCounters(bool recount) override;

 private:
  void ReportSave(bool saved, int count) const;

  std::unique_ptr<Ui::CKundenImportDialog> ui_;
};
