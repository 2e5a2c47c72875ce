#pragma once

#include <array>
#include <memory>
#include <vector>

#include "CTrendSeries.h"
#include "text/CStr.h"
#include "ui/CChartDialog.h"

class CPerformanceRow;
class CTrendChart;

namespace Ui {
class CTrendGrafikDialog;
}

// The trend charts of the monthly performance figures: for the indicator of
// the chosen tab, the months as bars with their moving average over twelve
// months, sixty months at a time, scrolled month by month and printed as
// shown. It opens at the newest months and changes no data.
class CTrendGrafikDialog : public CChartDialog {
  Q_OBJECT

 public:
  static constexpr int kIndicators = 8;
  static constexpr int kVisibleMonths = 60;

  // The series of the monthly rows, in the order of their period start.
  explicit CTrendGrafikDialog(const std::vector<CPerformanceRow>& rows, QWidget* parent = nullptr);
  ~CTrendGrafikDialog() override;

  const CTrendSeries& GetSeries(int indicator) const;
  int GetFirst() const { return First(); }
  CTrendChart* GetChart() const;

  void OnPrint();
  // The title of the printout of the current tab.
  CStr PrintTitle() const;

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  int CountOf(int tab) const override { return GetSeries(tab).GetCount(); }
  void ShowTab(int tab) override;
  void PrintShown() override { OnPrint(); }

 private:
  void BuildSeries(std::vector<CPerformanceRow> rows);
  void InitControls();

  std::unique_ptr<Ui::CTrendGrafikDialog> ui_;

  std::array<CTrendSeries, kIndicators> series_;
};
