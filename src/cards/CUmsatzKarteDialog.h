#pragma once

#include <memory>
#include <vector>

#include "CKarteikarteDialogT.h"
#include "records/CDatum.h"
#include "records/CUmsatz.h"

class CUmsatzKundenModel;
class CAutoEdit;
class CZahlEdit;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;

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
  static constexpr int kCustomer = 1100;
  static constexpr int kCustomerSearch = 1320;
  static constexpr int kBestellNr = 1133;
  static constexpr int kProductSearch = 1321;
  static constexpr int kHistory = 1374;
  static constexpr int kAppointment = 1148;
  static constexpr int kPurchaseDate = 1149;
  static constexpr int kUnits = 1150;
  static constexpr int kPrice = 1138;
  static constexpr int kTotal = 1151;
  static constexpr int kUseUpDays = 1142;
  static constexpr int kReceived = 1152;
  static constexpr int kRemarks = 1132;
  static constexpr int kReorder = 1330;
  static constexpr int kOrders = 1331;
  static constexpr int kAppointmentCard = 1332;
  static constexpr int kContinue = 1341;
  static constexpr int kGift = 1343;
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

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    customerCombo_ = form.c1100;
    remarksEdit_ = form.c1132;
    orderNumberCombo_ = form.c1133;
    articleName_ = form.c1134;
    groupNumber_ = form.c1136;
    groupName_ = form.c1137;
    priceEdit_ = form.c1138;
    useUpDaysEdit_ = form.c1142;
    customerStatus_ = form.c1145;
    firstName_ = form.c1146;
    lastName_ = form.c1147;
    appointmentCombo_ = form.c1148;
    purchaseDate_ = form.c1149;
    unitsEdit_ = form.c1150;
    total_ = form.c1151;
    receivedCheck_ = form.c1152;
    salutation_ = form.c1157;
    priceCurrency_ = form.c1366;
    totalCurrency_ = form.c1367;
    history_ = form.c1374;
  }
  QComboBox* customerCombo_ = nullptr;
  CAutoEdit* remarksEdit_ = nullptr;
  QComboBox* orderNumberCombo_ = nullptr;
  QLineEdit* articleName_ = nullptr;
  QLineEdit* groupNumber_ = nullptr;
  QLineEdit* groupName_ = nullptr;
  CZahlEdit* priceEdit_ = nullptr;
  CZahlEdit* useUpDaysEdit_ = nullptr;
  QLineEdit* customerStatus_ = nullptr;
  QLineEdit* firstName_ = nullptr;
  QLineEdit* lastName_ = nullptr;
  QComboBox* appointmentCombo_ = nullptr;
  QDateTimeEdit* purchaseDate_ = nullptr;
  CZahlEdit* unitsEdit_ = nullptr;
  QLineEdit* total_ = nullptr;
  QCheckBox* receivedCheck_ = nullptr;
  QLineEdit* salutation_ = nullptr;
  QLabel* priceCurrency_ = nullptr;
  QLabel* totalCurrency_ = nullptr;
  QLabel* history_ = nullptr;

  // The entries of the customer list: the numbers of the customers that pass
  // the data filter, read once per card-set build, and the shown sale's own.
  CUmsatzKundenModel* customers_ = nullptr;
  bool customersStale_ = true;
  // The date-times behind the entries of the appointment combo after its
  // entry 0, "Kein Terminumsatz" (see umsatz_karte_rules::AppointmentEntry).
  std::vector<CDatum> appointments_;
  bool showing_ = false;
};
