#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CPerformanceRow.h"
#include "PerformanceOutput.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CSortListCtrl;

namespace Ui {
class CPerformanceDialog;
}

// The key figures per business year and per calendar month over the whole
// span of recorded activity, computed once when the dialog is made; the
// dialog changes no data. Both tables can be sorted by a header click, saved
// as a text file and printed.
class CPerformanceDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 204;

  explicit CPerformanceDialog(const CDatabaseSet& set, QWidget* parent = nullptr);
  ~CPerformanceDialog() override;

  // The rows of the yearly (0) or the monthly (1) table, in the shown order.
  const std::vector<CPerformanceRow>& GetRows(int table) const;
  // Both tables as shown, with the selected rows of each list.
  PerformanceView GetView() const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void InitList(CSortListCtrl* list, int table);
  void OnColumnClicked(int table, int column);
  void OnTrend();
  void OnSaveText();
  void OnPrint();
  // The yearly (0) or the monthly (1) list.
  CSortListCtrl* List(int table) const;

  std::unique_ptr<Ui::CPerformanceDialog> ui_;

  std::array<std::vector<CPerformanceRow>, 2> rows_;
  std::array<CStr, 2> captions_;
  CTipCtrl tips_;
};
