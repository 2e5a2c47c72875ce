#pragma once

#include <QWidget>
#include <optional>

#include "CTrendChartLayout.h"
#include "CTrendSeries.h"
#include "records/CStr.h"

// The chart window of the trend charts: sixty months of one indicator from
// the first visible one as bars with the moving average as a thick line,
// and a tooltip over every bar. It shows the arrow cursor and ignores mouse
// presses.
class CTrendChart : public QWidget {
  Q_OBJECT

 public:
  explicit CTrendChart(QWidget* parent = nullptr);

  // The series shown (kept by the caller), or none.
  void SetSeries(const CTrendSeries* series);
  const CTrendSeries* GetSeries() const { return series_; }
  // The index of the month in the leftmost column.
  void SetFirst(int first);
  int GetFirst() const { return first_; }

  // The layout of the last paint; none before the first.
  const std::optional<CTrendChartLayout>& GetLastLayout() const { return lastLayout_; }

  // Prints the shown months under the title on the application's printer
  // (print dialog, landscape A4); true when the page was printed.
  bool Print(const CStr& title);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const CTrendSeries& Shown() const;

  const CTrendSeries* series_ = nullptr;
  int first_ = 0;
  std::optional<CTrendChartLayout> lastLayout_;
};
