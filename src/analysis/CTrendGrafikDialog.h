#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CTrendSeries.h"
#include "records/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"
#include "ui/ChartScroll.h"

class CPerformanceRow;
class CTrendChart;
class QScrollBar;
class QTabBar;

namespace Ui {
class CTrendGrafikDialog;
}

// The trend charts of the monthly performance figures: for the indicator of
// the chosen tab, the months as bars with their moving average over twelve
// months, sixty months at a time, scrolled month by month and printed as
// shown. It opens at the newest months and changes no data.
class CTrendGrafikDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 186;
  static constexpr int kTabs = 1250;
  static constexpr int kScrollBar = 1477;
  static constexpr int kChart = 1528;
  static constexpr int kPrint = 1476;
  static constexpr int kIcon = 1364;
  static constexpr int kIndicators = 8;
  static constexpr int kVisibleMonths = 60;

  using enum chart_scroll::Code;

  // The series of the monthly rows, in the order of their period start.
  explicit CTrendGrafikDialog(const std::vector<CPerformanceRow>& rows, QWidget* parent = nullptr);
  ~CTrendGrafikDialog() override;

  const CTrendSeries& GetSeries(int indicator) const;
  int GetFirst() const { return first_; }
  int GetTab() const;
  CTrendChart* GetChart() const;

  void OnHScroll(int code, int thumb = 0);
  void OnTabChange();
  // A wheel turn: away from the user (positive) one month back, towards the
  // user one month on.
  void OnMouseWheel(int delta);
  void OnPrint();
  // The title of the printout of the current tab.
  CStr PrintTitle() const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSeries(std::vector<CPerformanceRow> rows);
  void InitControls();
  void OnScrollAction(int action);
  QTabBar* Tabs() const;
  QScrollBar* ScrollBar() const;

  std::unique_ptr<Ui::CTrendGrafikDialog> ui_;
  std::array<CTrendSeries, kIndicators> series_;
  int first_ = 0;
  CTipCtrl tips_;
};
