#pragma once

#include <QWidget>
#include <optional>

#include "CPlanChartLayout.h"
#include "CPlanSeries.h"
#include "records/CStr.h"
#include "ui/CTipCtrl.h"

// The chart window of the planning charts: the month values and the running
// sums of one planning kind side by side, twelve months from the first
// visible one, with a tooltip on every data point. It shows the arrow cursor
// and ignores mouse presses.
class CPlanChart : public QWidget {
  Q_OBJECT

 public:
  explicit CPlanChart(QWidget* parent = nullptr);

  // The series shown (kept by the caller), or none.
  void SetSeries(const CPlanSeries* series);
  const CPlanSeries* GetSeries() const { return series_; }
  // The index of the month in the leftmost column.
  void SetFirstMonth(int first);
  int GetFirstMonth() const { return first_; }

  // The layout of the last paint; none before the first.
  const std::optional<CPlanChartLayout>& GetLastLayout() const { return lastLayout_; }
  CTipCtrl& GetTips() { return tips_; }

  // Prints the shown charts under the title on the application's printer
  // (print dialog, landscape A4); true when the page was printed.
  bool Print(const CStr& title);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void OnPaint();
  // The data-point tooltips of the layout, tools chart × 12 + column.
  void UpdateTools(const CPlanChartLayout& layout);

  const CPlanSeries* series_ = nullptr;
  int first_ = 0;
  CTipCtrl tips_;
  std::optional<CPlanChartLayout> lastLayout_;
};
