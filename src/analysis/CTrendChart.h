#pragma once

#include "CTrendChartLayout.h"
#include "CTrendSeries.h"
#include "text/CStr.h"
#include "ui/CSeriesChart.h"

// The chart window of the trend charts: sixty months of one indicator from
// the first visible one as bars with the moving average as a thick line,
// and a tooltip over every bar.
class CTrendChart : public CSeriesChart<CTrendSeries, CTrendChartLayout> {
  Q_OBJECT

 public:
  explicit CTrendChart(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void Paint(CPrintSurface& surface, const chart_axis::ChartFonts& fonts, PrintSize client,
             const PrintColor& window) override;
  std::unique_ptr<CPrintProtocol> MakePrintout(const CStr& title) const override;
};
