#pragma once

#include <memory>
#include <vector>

#include "CTopKundenEntry.h"
#include "TopKundenList.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CPelkDoc;
class CSortListCtrl;
class QGroupBox;
class QLabel;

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
  static constexpr int kBox = 1251;
  static constexpr int kList = 1300;
  static constexpr int kSaveText = 1475;
  static constexpr int kPrint = 1476;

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
  CSortListCtrl* List() const;

  std::unique_ptr<Ui::CTopKundenDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    periodBox_ = form.c1251;
    list_ = form.c1300;
    icon_ = form.c1364;
  }
  QGroupBox* periodBox_ = nullptr;
  CSortListCtrl* list_ = nullptr;
  QLabel* icon_ = nullptr;

  CPelkDoc& doc_;
  top_kunden::Subject subject_;
  CStr title_;
  std::vector<CTopKundenEntry> entries_;
  CTipCtrl tips_;
};
