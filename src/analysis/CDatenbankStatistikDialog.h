#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CDatenbankStatistik.h"
#include "CStatistikZeile.h"
#include "DatenbankStatistikLists.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CSortListCtrl;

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

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void InitList(std::size_t index);
  // The list of the database.
  CSortListCtrl* List(datenbank_statistik::Database database) const;

  std::unique_ptr<Ui::CDatenbankStatistikDialog> ui_;

  CDatabaseSet& set_;
  CDatenbankStatistik statistik_;
  // The rows each list shows, in list order.
  std::array<std::vector<CStatistikZeile>, 8> rows_;
  CTipCtrl tips_;
};
