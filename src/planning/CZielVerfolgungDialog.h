#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CZielVerfolgungRow.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CSpinButtons;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace Ui {
class CZielVerfolgungDialog;
}

// Target tracking: one tab per current plan, showing how today's actual
// values stand against the plan in the current month and over the plan so
// far, each figure coloured by the deviation tolerance of its group. The
// tolerances are kept in the profile.
class CZielVerfolgungDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 222;
  // The value edits of each planning kind: interpolated plan, shortfall and
  // month difference, then the same for the period so far.
  static constexpr int kValueColumns = 6;

  // The rows of the database's current plans as of today, the tolerances
  // from the profile.
  explicit CZielVerfolgungDialog(const CDatabaseSet& set, QWidget* parent = nullptr);
  ~CZielVerfolgungDialog() override;

  const std::vector<CZielVerfolgungRow>& GetRows() const { return rows_; }
  int GetMonthTolerance() const { return monthTolerance_; }
  int GetPeriodTolerance() const { return periodTolerance_; }

  // Shows the figures of the selected tab's plan in their colours.
  void ShowEntry();
  // The planning charts of the selected tab's plan.
  void OnShowCharts();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Keeps the tolerances, then closes.
  void OnCancel() override;
  void showEvent(QShowEvent* event) override;

 private:
  // The tolerance edit and its spin buttons of one group of figures.
  struct ToleranceControls {
    QLineEdit* edit = nullptr;
    CSpinButtons* spin = nullptr;
  };

  void CreateValueGrid();
  void AddHeadings(QGridLayout* grid);
  void AddToleranceRow(QGridLayout* grid);
  ToleranceControls AddTolerance(QGridLayout* grid, int group, const char* name);
  void InitControls();
  void ConnectTolerances();
  void OnToleranceEdited(int& tolerance);
  void OnToleranceStepped(int& tolerance, int delta);
  void ShowTexts(const CZielVerfolgungRow& row);
  void PaintValueEdits();
  const CZielVerfolgungRow* SelectedRow() const;

  std::unique_ptr<Ui::CZielVerfolgungDialog> ui_;
  // The controls built in code: the value edits by kind and column, the
  // currency beside them, and the tolerances of the month and of the period.
  std::array<std::array<QLineEdit*, kValueColumns>, CZielPlan::kKindCount> valueEdits_{};
  QLabel* currencyLabel_ = nullptr;
  ToleranceControls monthToleranceControls_;
  ToleranceControls periodToleranceControls_;

  const CDatabaseSet& set_;
  std::vector<CZielVerfolgungRow> rows_;
  int monthTolerance_ = 10;
  int periodTolerance_ = 5;
  CTipCtrl tips_;
};
