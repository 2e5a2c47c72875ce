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
class QGroupBox;
class QLabel;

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
  static constexpr int kYearList = 1470;
  static constexpr int kMonthList = 1471;
  static constexpr int kYearBox = 1472;
  static constexpr int kMonthBox = 1473;
  static constexpr int kTrend = 1474;
  static constexpr int kSaveText = 1475;
  static constexpr int kPrint = 1476;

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
  CSortListCtrl* List(int table) const;

  std::unique_ptr<Ui::CPerformanceDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    icon_ = form.c1364;
    yearTable_ = form.c1470;
    monthTable_ = form.c1471;
    yearBox_ = form.c1472;
    monthBox_ = form.c1473;
  }
  QLabel* icon_ = nullptr;
  CSortListCtrl* yearTable_ = nullptr;
  CSortListCtrl* monthTable_ = nullptr;
  QGroupBox* yearBox_ = nullptr;
  QGroupBox* monthBox_ = nullptr;

  std::array<std::vector<CPerformanceRow>, 2> rows_;
  std::array<CStr, 2> captions_;
  CTipCtrl tips_;
};
