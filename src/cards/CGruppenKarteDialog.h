#pragma once

#include <memory>
#include <vector>

#include "CIndikatorZeile.h"
#include "CKarteikarteDialogT.h"
#include "records/CGruppe.h"

namespace Ui {
class CGruppenKarteDialog;
}

// "Produktgruppenkarteikarte": the record card of the product groups with
// number, name and status, the records that use the group and the group's
// performance indicators for both observation periods.
class CGruppenKarteDialog : public CKarteikarteDialogT<CGruppe> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 191;

  CGruppenKarteDialog(CPelkDoc* doc, const CGruppe& gruppe, bool isNew);
  ~CGruppenKarteDialog() override;

  // A copy of the card-set group at the current card.
  CGruppe GetCurrentGruppe() const { return GetCurrentRecord(); }

  // Validates the working copy (after reading the controls when asked) and
  // enables the buttons.
  void UpdateControls(bool read);
  // The card set read again, on the preferred group, else the alternative.
  void ReloadRecords(const CGruppe& preferred, const CGruppe& alternative);

  void ShowCard() override;
  bool QuerySave() override;
  void NewCard(int mode) override;
  void PrintCard() override;
  void ShowHelp() override;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void ConnectFields();
  void ShowLinkCounts();
  void ShowIndicators();
  void OnFieldChanged();
  void OnObservationPeriod();
  void OnTopList();

  std::unique_ptr<Ui::CGruppenKarteDialog> ui_;

  std::vector<CIndikatorZeile> indicatorRows_;
  bool showing_ = false;
};
