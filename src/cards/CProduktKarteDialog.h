#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CIndikatorZeile.h"
#include "CKarteikarteDialog.h"
#include "records/CProdukt.h"

namespace Ui {
class CProduktKarteDialog;
}

// "Produktkarteikarte": the record card of the products with order number,
// article, content, status, group, prices, tax rate, use-up days and demo
// stock, the number of sales of the product and its performance indicators
// for both observation periods.
class CProduktKarteDialog : public CKarteikarteDialog {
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
  const CProdukt& GetCurrentRecord() const {
    return cards_[currentCard_];
  }

  // Validates the working record (after reading the controls when asked)
  // and enables the buttons.
  void UpdateState(bool exchange);
  // The card set read again, on the preferred product, else the fallback.
  void ReloadRecords(const CProdukt& preferred, const CProdukt& fallback);

  void ShowCard() override;
  bool QuerySave() override;
  void NewCard(int mode) override;
  void SortCards() override { CKarteikarteDialog::SortCards(cards_, working_); }
  void KeepCardsInStep() override { ResyncCards(cards_); }
  void SearchCards() override { CKarteikarteDialog::SearchCards(cards_, working_); }
  void ExtractCards() override { CKarteikarteDialog::ExtractCards(cards_, working_); }
  void FilterCards() override { CKarteikarteDialog::FilterCards(cards_, working_); }
  void PrintCard() override;
  bool DeleteCard() override { return CKarteikarteDialog::DeleteCard(cards_); }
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
  bool IsDuplicateNumber() const;
  void OnFieldChanged();
  void OnGroupSearch();
  void OnDemoStock();
  void OnObservationPeriod();
  void OnTopList();
  // The stored product with the working order number.
  CProdukt StoredWorking() const;

  std::unique_ptr<Ui::CProduktKarteDialog> ui_;
  CCardSet<CProdukt> cards_;
  CProdukt working_;
  std::vector<CIndikatorZeile> indicatorRows_;
  // The number of sales per order number (exact bytes), counted in one pass
  // when the sales may have changed.
  std::unordered_map<std::string, int> salesCounts_;
  bool salesCountsStale_ = true;
  int loadedGroupIndex_ = -1;
  bool showing_ = false;
};
