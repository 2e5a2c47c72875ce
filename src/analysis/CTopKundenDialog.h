#pragma once

#include <memory>
#include <vector>

#include "CTopKundenEntry.h"
#include "TopKundenList.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CPelkDoc;

namespace Ui {
class CTopKundenDialog;
}

// The buyers of one product, or of any product of one group, in the first
// observation period, one entry per customer with the summed units and
// turnover, the biggest turnover first. A double click opens the customer's
// card; afterwards the list is built again. The list can be saved as a text
// file and printed. Without a buyer the dialog is not shown, and it closes
// when the last buyer is gone or the product or group no longer exists.
class CTopKundenDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 215;

  CTopKundenDialog(CPelkDoc& doc, const CProdukt& produkt, QWidget* parent = nullptr);
  static std::unique_ptr<CTopKundenDialog> CTopKundenDialog_Gruppe(CPelkDoc& doc,
                                                                   const CGruppe& gruppe,
                                                                   QWidget* parent = nullptr);
  ~CTopKundenDialog() override;

  // The product or group as the dialog left it (reloaded after a card).
  const CProdukt& GetProdukt() const { return subject_.produkt; }
  const CGruppe& GetGruppe() const { return subject_.gruppe; }
  const CStr& GetTitle() const { return title_; }
  // The entries in the shown order.
  const std::vector<CTopKundenEntry>& GetEntries() const { return entries_; }
  // The text file's bytes: title, period, column titles, one line per entry.
  std::string TextBytes() const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  CTopKundenDialog(CPelkDoc& doc, top_kunden::Subject subject, CStr title, QWidget* parent);

  void BuildList();
  void FillList();
  void OnListDblClk();
  void OnColumnClick(int column);
  void OnSaveText();
  void OnPrint();
  CStr PeriodLine() const;

  std::unique_ptr<Ui::CTopKundenDialog> ui_;

  CPelkDoc& doc_;
  top_kunden::Subject subject_;
  CStr title_;
  std::vector<CTopKundenEntry> entries_;
  CTipCtrl tips_;
};
