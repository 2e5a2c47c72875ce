#pragma once

#include <array>
#include <memory>

#include "records/CZielPlan.h"
#include "ui/CBasisDialog.h"

class CZahlEdit;
class QLabel;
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
  static constexpr int kMonat = 1578;
  static constexpr int kAbgelaufen = 1579;
  static constexpr int kEvents = 1596;
  static constexpr int kRemarks = 1132;
  // By planning kind: the planned value, the actual value, the difference
  // and the achieved percentage.
  static constexpr std::array<int, CZielPlan::kKindCount> kPlanIds{1580, 1126, 1582, 1583};
  static constexpr std::array<int, CZielPlan::kKindCount> kIstIds{1584, 1585, 1586, 1587};
  static constexpr std::array<int, CZielPlan::kKindCount> kDiffIds{1588, 1589, 1590, 1591};
  static constexpr std::array<int, CZielPlan::kKindCount> kErreichtIds{1592, 1593, 1594, 1595};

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
  void ShowFixedTexts();
  void OnPlanEdited();
  CZahlEdit* PlanEdit(int kind) const;

  std::unique_ptr<Ui::CMonatsPlanDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    planCurrency_ = form.c1366;
    actualCurrency_ = form.c1367;
    differenceCurrency_ = form.c1368;
    monthText_ = form.c1578;
    elapsedText_ = form.c1579;
  }
  QLabel* planCurrency_ = nullptr;
  QLabel* actualCurrency_ = nullptr;
  QLabel* differenceCurrency_ = nullptr;
  QLineEdit* monthText_ = nullptr;
  QLineEdit* elapsedText_ = nullptr;

  CZielPlan month_;
  bool filling_ = false;
};
