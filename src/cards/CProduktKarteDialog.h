#pragma once

#include <memory>
#include <vector>

#include "CIndikatorZeile.h"
#include "CKarteikarteDialogT.h"
#include "ProduktKarteRules.h"
#include "records/CProdukt.h"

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

  std::vector<CIndikatorZeile> indicatorRows_;
  // The number of sales per order number (exact bytes), counted in one pass
  // when the sales may have changed.
  produkt_karte_rules::SalesCounts salesCounts_;
  bool salesCountsStale_ = true;
  int loadedGroupIndex_ = -1;
  bool showing_ = false;
};
