#pragma once

#include "CPlanChartLayout.h"
#include "CPlanSeries.h"
#include "text/CStr.h"
#include "ui/CSeriesChart.h"
#include "ui/CTipCtrl.h"

// The chart window of the planning charts: the month values and the running
// sums of one planning kind side by side, twelve months from the first
// visible one, with a tooltip on every data point.
class CPlanChart : public CSeriesChart<CPlanSeries, CPlanChartLayout> {
  Q_OBJECT

 public:
  explicit CPlanChart(QWidget* parent = nullptr);

  // The index of the month in the leftmost column.
  int GetFirstMonth() const { return GetFirst(); }
  CTipCtrl& GetTips() { return tips_; }

 protected:
  void Paint(CPrintSurface& surface, const chart_axis::ChartFonts& fonts, PrintSize client,
             const PrintColor& window) override;
  std::unique_ptr<CPrintProtocol> MakePrintout(const CStr& title) const override;

 private:
  // The data-point tooltips of the layout, tools chart × 12 + column.
  void UpdateTools(const CPlanChartLayout& layout);

  CTipCtrl tips_;
};
