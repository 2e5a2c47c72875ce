#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CZielVerfolgungRow.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class QGridLayout;
class QLineEdit;
class QTabBar;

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
  static constexpr int kTabs = 1250;
  static constexpr int kMonat = 1578;
  static constexpr int kTageMonat = 1611;
  static constexpr int kZeitraum = 1610;
  static constexpr int kTageZeitraum = 1612;
  static constexpr int kCurrency = 1366;
  static constexpr int kMonthTolerance = 1629;
  static constexpr int kMonthSpin = 1630;
  static constexpr int kPeriodTolerance = 1631;
  static constexpr int kPeriodSpin = 1632;
  static constexpr int kCharts = 1564;
  // The value edits of each planning kind: interpolated plan, shortfall and
  // month difference, then the same for the period so far.
  static constexpr int kValueColumns = 6;
  static constexpr std::array<std::array<int, kValueColumns>, 4> kValueIds{{
      {1580, 1617, 1588, 1613, 1621, 1625},
      {1126, 1618, 1589, 1614, 1622, 1626},
      {1582, 1619, 1590, 1615, 1623, 1627},
      {1583, 1620, 1591, 1616, 1624, 1628},
  }};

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
  void CreateValueGrid();
  void AddHeadings(QGridLayout* grid);
  void AddToleranceRow(QGridLayout* grid);
  void InitControls();
  void ConnectTolerances();
  void OnToleranceEdited(int& tolerance);
  void OnToleranceStepped(int& tolerance, int delta);
  void ShowTexts(const CZielVerfolgungRow& row);
  void PaintValueEdits();
  const CZielVerfolgungRow* SelectedRow() const;
  QTabBar* Tabs() const;

  std::unique_ptr<Ui::CZielVerfolgungDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    tabs_ = form.c1250;
  }
  QTabBar* tabs_ = nullptr;

  const CDatabaseSet& set_;
  std::vector<CZielVerfolgungRow> rows_;
  int monthTolerance_ = 10;
  int periodTolerance_ = 5;
  CTipCtrl tips_;
};
