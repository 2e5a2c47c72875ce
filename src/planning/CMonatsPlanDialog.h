#pragma once

#include <array>
#include <memory>

#include "records/CZielPlan.h"
#include "ui/CBasisDialog.h"

class CZahlEdit;
class QLineEdit;

namespace Ui {
class CMonatsPlanDialog;
}

// Edits the planned values, the planned events and the remarks of one
// month of a target plan, on a copy of the month. The month's actual
// values stand beside the planned ones, with the differences and achieved
// percentages following each keystroke.
class CMonatsPlanDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 203;

  explicit CMonatsPlanDialog(const CZielPlan& month, QWidget* parent = nullptr);
  ~CMonatsPlanDialog() override;

  // The month as edited (after OK: as confirmed).
  const CZielPlan& GetMonth() const { return month_; }

  // The differences and achieved percentages of the planned values typed.
  void UpdateDisplay();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // The edits of one planning kind's row: the planned value, the actual
  // value, the difference and the achieved percentage.
  struct KindRow {
    CZahlEdit* plan;
    QLineEdit* actual;
    QLineEdit* difference;
    QLineEdit* achieved;
  };

  void ShowFixedTexts();
  void OnPlanEdited();
  // The rows of the planning kinds, in the order of the kinds.
  std::array<KindRow, CZielPlan::kKindCount> KindRows() const;
  CZahlEdit* PlanEdit(int kind) const;

  std::unique_ptr<Ui::CMonatsPlanDialog> ui_;

  CZielPlan month_;
  bool filling_ = false;
};
