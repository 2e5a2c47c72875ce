#pragma once

#include <memory>
#include <vector>

#include "CKarteikarteDialogT.h"
#include "CKennzahlZeile.h"
#include "KundenKarteRules.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"

class CAutoEdit;
class CKundenNrModel;
class CSortListCtrl;
class QComboBox;
class CZahlEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace Ui {
class CKundenKarteDialog;
}

// The customer card: browses the customers under the data filter, edits the
// shown one (own data, partner, contact dates, remarks), lists its children,
// the products it bought and its key figures of the two observation periods,
// and opens the children dialog, the skin and nutrition analyses and the
// observation periods. New customers are made empty, as copies, for the
// partner or for a child of the shown customer.
class CKundenKarteDialog : public CKarteikarteDialogT<CKunde> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 197;
  static constexpr int kMaxChars = 10000;
  static constexpr int kMaxRemarkChars = 10000000;
  // Controls.
  static constexpr int kNumber = 1100;
  static constexpr int kStatus = 1101;
  static constexpr int kVorname = 1102;
  static constexpr int kNachname = 1103;
  static constexpr int kGeburtsname = 1104;
  static constexpr int kStrasse = 1105;
  static constexpr int kPlz = 1106;
  static constexpr int kOrt = 1107;
  static constexpr int kSecret = 1108;
  static constexpr int kTelefonPrivat = 1109;
  static constexpr int kTelefonMobil = 1110;
  static constexpr int kTelefonFirma = 1111;
  static constexpr int kEmail = 1112;
  static constexpr int kGeburtsdatum = 1113;
  static constexpr int kBeruf = 1114;
  static constexpr int kPartner = 1115;
  static constexpr int kPartnerVorname = 1116;
  static constexpr int kPartnerNachname = 1117;
  static constexpr int kPartnerGeburtsdatum = 1118;
  static constexpr int kKontakt = 1120;
  static constexpr int kRemarks = 1132;
  static constexpr int kIndicators = 1309;
  static constexpr int kChildren = 1304;
  static constexpr int kPurchases = 1310;
  static constexpr int kSendMail = 1319;
  static constexpr int kPartnerSearch = 1320;
  static constexpr int kAddChild = 1323;
  static constexpr int kEditChild = 1324;
  static constexpr int kDeleteChild = 1325;
  static constexpr int kSkin = 1326;
  static constexpr int kNutrition = 1327;
  static constexpr int kAnalysis = 1328;
  static constexpr int kAppointments = 1332;
  static constexpr int kPeriods = 1338;
  static constexpr int kSalesLinks = 1369;
  static constexpr int kAppointmentLinks = 1370;
  static constexpr int kChildrenBox = 1372;
  static constexpr int kPurchasesBox = 1373;
  static constexpr int kMale = 1375;
  static constexpr int kFemale = 1376;
  static constexpr int kPartnerMale = 1377;
  static constexpr int kPartnerFemale = 1378;
  // The choices of the new-customer chooser.
  static constexpr int kChoiceEmpty = kunden_karte_rules::kChoiceEmpty;
  static constexpr int kChoicePartner = kunden_karte_rules::kChoicePartner;
  static constexpr int kChoiceChild = kunden_karte_rules::kChoiceChild;

  CKundenKarteDialog(CPelkDoc* doc, const CKunde& kunde, bool isNew);
  ~CKundenKarteDialog() override;

  // A copy of the card-set record at the current card.
  CKunde GetCurrentKunde() const { return GetCurrentRecord(); }
  const CKunde& GetWorkingKunde() const { return working_; }
  const CCardSet<CKunde>& GetCards() const { return browser_.Cards(); }
  const std::vector<CKinder>& GetChildRows() const { return kinder_; }

  void ShowCard() override;
  bool QuerySave() override;
  void NewCard(int mode) override;
  void PrintCard() override;
  bool DeleteCard() override;
  void ShowHelp() override;

  // Enabling and validation, after taking the controls into the working copy
  // when read is set.
  void UpdateControls(bool read);
  // The card set read again, on the preferred record, else the alternative.
  void ReloadRecords(const CKunde& preferred, const CKunde& alternative);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnCancel() override;

 private:
  void FitHeights();
  // Set-up of OnInitDialog.
  void SetIconsAndTips();
  void AddCandidates();
  void InsertColumns();
  void KeepFiguresWhole();
  void ConnectControls();

  // Parts of ShowCard.
  void ShowLinkCounts();
  void ShowAnalysisIcons();
  void FillChildrenList();
  void FillPartnerCombo();
  void FillPurchaseList();
  void FillIndicators();
  void ScrollRemarksToEnd();
  // The customer numbers of the database for the partner combo, taken anew.
  void TakeCustomerNumbers();

  void ExchangeTexts(CDataExchange& dx);
  void ExchangeDates(CDataExchange& dx);
  void ExchangePartner(CDataExchange& dx);
  void ShowDerivedTexts();

  bool IsDuplicateNumber() const;
  bool IsWorkingValid() const { return working_.IsValid() && !IsDuplicateNumber(); }

  // Handlers.
  void OnFieldChanged();
  void OnSalutationClicked(int id, int other);
  void OnPartnerChanged();
  void OnPartnerSearch();
  void OnSendMail();
  void OnSkinAnalysis();
  void OnNutritionAnalysis();
  void OnAppointmentCard();
  void OnCustomerAnalysis();
  void OnObservationPeriod();
  void OnChildColumnClick(int column);
  void OnPurchaseColumnClick(int column);
  void OnPurchaseDblClk(bool rightButton);
  void OnChildListNotify(bool doubleClick);
  void OnAddChild();
  void OnEditChild();
  void OnDeleteChild();
  // The children list, the partner combo and the enabling after a change of
  // the children.
  void RefreshAfterChildChange();
  void MarkChildRow(int row);
  // Lets the children dialog edit the child; true with the result on OK.
  bool EditChild(CKinder& child);

  // NewCard: the chooser, the new record, the takeover questions.
  bool IsChildRow(int row) const;
  int ChooseNewCard(int markedRow);
  CKunde MakeNewRecord(int mode, int choice, int markedRow) const;
  void TakeOverNewCustomer(int choice, const CKunde& created, int markedRow);

  CSortListCtrl* List(int id) const;
  QComboBox* PartnerCombo() const;

  std::unique_ptr<Ui::CKundenKarteDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    numberEdit_ = form.c1100;
    statusCombo_ = form.c1101;
    firstNameEdit_ = form.c1102;
    lastNameEdit_ = form.c1103;
    birthNameEdit_ = form.c1104;
    streetEdit_ = form.c1105;
    postcodeEdit_ = form.c1106;
    townEdit_ = form.c1107;
    jobEdit_ = form.c1114;
    partnerCombo_ = form.c1115;
    partnerFirstNameEdit_ = form.c1116;
    partnerLastNameEdit_ = form.c1117;
    contactEdit_ = form.c1120;
    remarksEdit_ = form.c1132;
    salesLinks_ = form.c1369;
    appointmentLinks_ = form.c1370;
    childrenBox_ = form.c1372;
    purchasesBox_ = form.c1373;
  }
  CZahlEdit* numberEdit_ = nullptr;
  QComboBox* statusCombo_ = nullptr;
  CAutoEdit* firstNameEdit_ = nullptr;
  CAutoEdit* lastNameEdit_ = nullptr;
  CAutoEdit* birthNameEdit_ = nullptr;
  CAutoEdit* streetEdit_ = nullptr;
  CAutoEdit* postcodeEdit_ = nullptr;
  CAutoEdit* townEdit_ = nullptr;
  CAutoEdit* jobEdit_ = nullptr;
  QComboBox* partnerCombo_ = nullptr;
  CAutoEdit* partnerFirstNameEdit_ = nullptr;
  CAutoEdit* partnerLastNameEdit_ = nullptr;
  CAutoEdit* contactEdit_ = nullptr;
  QPlainTextEdit* remarksEdit_ = nullptr;
  QLabel* salesLinks_ = nullptr;
  QLabel* appointmentLinks_ = nullptr;
  QGroupBox* childrenBox_ = nullptr;
  QGroupBox* purchasesBox_ = nullptr;

  std::vector<CKinder> kinder_;
  std::vector<CKaufListe> kaeufe_;
  std::vector<CKennzahlZeile> indicatorRows_;
  CKundenNrModel* partnerNumbers_ = nullptr;
  // Loading the controls: their change notifications are not the user's.
  bool showing_ = true;
};
