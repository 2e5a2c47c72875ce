#pragma once

#include <memory>
#include <vector>

#include "CKarteikarteDialogT.h"
#include "CKennzahlZeile.h"
#include "KundenKarteRules.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"

class CKundenNrModel;
class QCheckBox;
class QComboBox;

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
  // A click on one of a pair of salutation boxes clears the other one.
  void ConnectSalutation(QCheckBox* male, QCheckBox* female);
  void OnSalutationClicked(QCheckBox* clicked, QCheckBox* other);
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

  QComboBox* PartnerCombo() const;

  std::unique_ptr<Ui::CKundenKarteDialog> ui_;

  std::vector<CKinder> kinder_;
  std::vector<CKaufListe> kaeufe_;
  std::vector<CKennzahlZeile> indicatorRows_;
  CKundenNrModel* partnerNumbers_ = nullptr;
  // Loading the controls: their change notifications are not the user's.
  bool showing_ = true;
};
