#pragma once

#include <memory>
#include <vector>

#include "CKarteikarteDialogT.h"
#include "records/CDatum.h"
#include "records/CUmsatz.h"

class CUmsatzKundenModel;

namespace Ui {
class CUmsatzKarteDialog;
}

// "Umsatzdatenkarteikarte": the record card of the sales. Beside editing a
// sale it keeps the demo stock of the products in step with the saved
// units, reorders the product into the unfinished order, opens the order
// dialog and records a product passed on to another customer as a gift.
class CUmsatzKarteDialog : public CKarteikarteDialogT<CUmsatz> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 216;
  // The mode of NewCard that continues the entry for the same customer and day.
  static constexpr int kNewContinued = card_new::kContinued;

  CUmsatzKarteDialog(CPelkDoc* doc, const CUmsatz& umsatz, bool isNew);
  ~CUmsatzKarteDialog() override;

  // A copy of the card-set sale at the current card.
  CUmsatz GetCurrentUmsatz() const { return GetCurrentRecord(); }
  const CUmsatz& GetWorkingRecord() const { return working_; }

  // Validates the working record (after reading the controls when asked)
  // and enables the buttons.
  void UpdateState(bool exchange);
  // The card set read again, on the preferred sale, else the fallback.
  void ReloadRecords(const CUmsatz& preferred, const CUmsatz& fallback);
  // "Kein Terminumsatz" and the customer's done appointments, newest first;
  // the chosen appointment stays chosen when it is still there.
  void FillAppointmentCombo(int kundenNr);
  // The units this customer bought of this product so far.
  void ShowPurchaseHistory();

  void ShowCard() override;
  bool QuerySave() override;
  void NewCard(int mode) override;
  void FilterCards() override;
  void PrintCard() override;
  void ShowHelp() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void DoDataExchange(CDataExchange& dx) override;
  // The save writes the sale with its demo-stock correction.
  bool WriteWorkingCopy(const CUmsatz& working) override;
  // The customer list is read again with the cards.
  void RereadCards(const CUmsatz& preferred, const CUmsatz& fallback) override;

 private:
  void SetupControls();
  void ConnectFields();
  void SetupIconsAndTips();
  void FillProductNumbers();
  void FillCustomerCombo();
  int CustomerNumberShown() const;
  void ExchangeCustomer(CDataExchange& dx);
  void ExchangeProduct(CDataExchange& dx);
  void ExchangeAppointment(CDataExchange& dx);
  void ExchangeAmounts(CDataExchange& dx);
  void OnFieldChanged();
  void OnCustomerChosen();
  void OnCustomerSearch();
  void OnProductChosen();
  void OnProductSearch();
  void OnReorder();
  void OnOrders();
  void OnGift();
  void OnAppointmentCard();
  // The customer's appointment service card over this card.
  void RunAppointmentCard(int kundenNr);
  // Books the demo stock for the sale about to be saved; the database flags
  // of the corrections made.
  int CorrectDemoStock(const CUmsatz& working);
  // Inserts or replaces the sale and asks to save it with the databases of
  // the flags; the caller's transaction saves once.
  void StoreWorking(const CUmsatz& working, int flags);

  std::unique_ptr<Ui::CUmsatzKarteDialog> ui_;

  // The entries of the customer list: the numbers of the customers that pass
  // the data filter, read once per card-set build, and the shown sale's own.
  CUmsatzKundenModel* customers_ = nullptr;
  bool customersStale_ = true;
  // The date-times behind the entries of the appointment combo after its
  // entry 0, "Kein Terminumsatz" (see umsatz_karte_rules::AppointmentEntry).
  std::vector<CDatum> appointments_;
  bool showing_ = false;
};
