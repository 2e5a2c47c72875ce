#pragma once

#include <memory>
#include <vector>

#include "CIndikatorZeile.h"
#include "CKarteikarteDialogT.h"
#include "records/CGruppe.h"

class CSortListCtrl;
class CZahlEdit;
class QComboBox;
class QLabel;
class QLineEdit;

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
  static constexpr int kStatus = 1101;
  static constexpr int kNumber = 1136;
  static constexpr int kName = 1137;
  static constexpr int kIndicators = 1309;
  static constexpr int kTopList = 1333;
  static constexpr int kPeriods = 1338;
  static constexpr int kProductLinks = 1369;
  static constexpr int kAppointmentLinks = 1370;
  static constexpr int kPlanLinks = 1371;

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

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    statusCombo_ = form.c1101;
    numberEdit_ = form.c1136;
    nameEdit_ = form.c1137;
    indicators_ = form.c1309;
    productLinks_ = form.c1369;
    appointmentLinks_ = form.c1370;
    planLinks_ = form.c1371;
  }
  QComboBox* statusCombo_ = nullptr;
  CZahlEdit* numberEdit_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  CSortListCtrl* indicators_ = nullptr;
  QLabel* productLinks_ = nullptr;
  QLabel* appointmentLinks_ = nullptr;
  QLabel* planLinks_ = nullptr;

  std::vector<CIndikatorZeile> indicatorRows_;
  bool showing_ = false;
};
