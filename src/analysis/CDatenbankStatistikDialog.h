#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CDatenbankStatistik.h"
#include "CStatistikZeile.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CSortListCtrl;
class QLabel;

namespace Ui {
class CDatenbankStatistikDialog;
}

// For each of the eight databases how many records fall into each status or
// other category, with the turnover, units and appointments over all
// recorded time. Counted once when the dialog is made; the lists cannot be
// re-sorted.
class CDatenbankStatistikDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 212;

  explicit CDatenbankStatistikDialog(CDatabaseSet& set, QWidget* parent = nullptr);
  ~CDatenbankStatistikDialog() override;

  const CDatenbankStatistik& GetStatistik() const { return statistik_; }
  // The list with the control id (1300 to 1307), or null.
  CSortListCtrl* List(int id) const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void InitList(std::size_t index);

  std::unique_ptr<Ui::CDatenbankStatistikDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    icon_ = form.c1364;
  }
  QLabel* icon_ = nullptr;

  CDatabaseSet& set_;
  CDatenbankStatistik statistik_;
  // The rows each list shows, in list order.
  std::array<std::vector<CStatistikZeile>, 8> rows_;
  CTipCtrl tips_;
};
