#pragma once

#include <memory>
#include <vector>

#include "CIndikatorZeile.h"
#include "CKarteikarteDialogT.h"
#include "ProduktKarteRules.h"
#include "records/CProdukt.h"

class CAutoEdit;
class CSortListCtrl;
class CZahlEdit;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class CProduktKarteDialog;
}

// "Produktkarteikarte": the record card of the products with order number,
// article, content, status, group, prices, tax rate, use-up days and demo
// stock, the number of sales of the product and its performance indicators
// for both observation periods.
class CProduktKarteDialog : public CKarteikarteDialogT<CProdukt> {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 205;
  static constexpr int kStatus = 1101;
  static constexpr int kBestellNr = 1133;
  static constexpr int kArticle = 1134;
  static constexpr int kContent = 1135;
  static constexpr int kGroup = 1136;
  static constexpr int kGroupName = 1137;
  static constexpr int kPrice = 1138;
  static constexpr int kBaseVolume = 1139;
  static constexpr int kPoints = 1140;
  static constexpr int kVat = 1141;
  static constexpr int kUseUpDays = 1142;
  static constexpr int kDemoUnits = 1143;
  static constexpr int kDemoValue = 1144;
  static constexpr int kIndicators = 1309;
  static constexpr int kGroupSearch = 1322;
  static constexpr int kDemoStock = 1329;
  static constexpr int kTopList = 1333;
  static constexpr int kPeriods = 1338;
  static constexpr int kSalesLinks = 1369;

  CProduktKarteDialog(CPelkDoc* doc, const CProdukt& produkt, bool isNew);
  ~CProduktKarteDialog() override;

  // A copy of the card-set product at the current card.
  CProdukt GetCurrentProdukt() const { return GetCurrentRecord(); }

  // Validates the working record (after reading the controls when asked)
  // and enables the buttons.
  void UpdateState(bool exchange);
  // The card set read again, on the preferred product, else the fallback.
  void ReloadRecords(const CProdukt& preferred, const CProdukt& fallback);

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
  void SetupControls();
  void ConnectFields();
  void FillGroupCombo();
  void ExchangeGroup(CDataExchange& dx);
  void ExchangeNumbers(CDataExchange& dx);
  void ShowSalesLinks();
  void ShowIndicators();
  void OnFieldChanged();
  void OnGroupSearch();
  void OnDemoStock();
  void OnObservationPeriod();
  void OnTopList();
  // The stored product with the working order number.
  CProdukt StoredWorking() const;

  std::unique_ptr<Ui::CProduktKarteDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    statusCombo_ = form.c1101;
    orderNumberEdit_ = form.c1133;
    articleEdit_ = form.c1134;
    contentEdit_ = form.c1135;
    groupCombo_ = form.c1136;
    groupName_ = form.c1137;
    priceEdit_ = form.c1138;
    baseVolumeEdit_ = form.c1139;
    pointsEdit_ = form.c1140;
    vatEdit_ = form.c1141;
    useUpDaysEdit_ = form.c1142;
    demoUnitsEdit_ = form.c1143;
    demoValue_ = form.c1144;
    indicators_ = form.c1309;
    priceCurrency_ = form.c1366;
    baseVolumeCurrency_ = form.c1367;
    demoValueCurrency_ = form.c1368;
    salesLinks_ = form.c1369;
  }
  QComboBox* statusCombo_ = nullptr;
  QLineEdit* orderNumberEdit_ = nullptr;
  QLineEdit* articleEdit_ = nullptr;
  CAutoEdit* contentEdit_ = nullptr;
  QComboBox* groupCombo_ = nullptr;
  QLineEdit* groupName_ = nullptr;
  CZahlEdit* priceEdit_ = nullptr;
  CZahlEdit* baseVolumeEdit_ = nullptr;
  CZahlEdit* pointsEdit_ = nullptr;
  CZahlEdit* vatEdit_ = nullptr;
  CZahlEdit* useUpDaysEdit_ = nullptr;
  CZahlEdit* demoUnitsEdit_ = nullptr;
  QLineEdit* demoValue_ = nullptr;
  CSortListCtrl* indicators_ = nullptr;
  QLabel* priceCurrency_ = nullptr;
  QLabel* baseVolumeCurrency_ = nullptr;
  QLabel* demoValueCurrency_ = nullptr;
  QLabel* salesLinks_ = nullptr;

  std::vector<CIndikatorZeile> indicatorRows_;
  // The number of sales per order number (exact bytes), counted in one pass
  // when the sales may have changed.
  produkt_karte_rules::SalesCounts salesCounts_;
  bool salesCountsStale_ = true;
  int loadedGroupIndex_ = -1;
  bool showing_ = false;
};
