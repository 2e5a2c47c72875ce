#pragma once

#include <optional>

#include "ui/CChartWidget.h"

// A chart window that shows one series (kept by the caller) and keeps the
// layout of its last paint; an empty series while it shows none.
template <typename Series, typename Layout>
class CSeriesChart : public CChartWidget {
 public:
  // The series shown, or none.
  void SetSeries(const Series* series) {
    series_ = series;
    update();
  }
  const Series* GetSeries() const { return series_; }
  // The layout of the last paint; none before the first.
  const std::optional<Layout>& GetLastLayout() const { return lastLayout_; }

 protected:
  using CChartWidget::CChartWidget;

  const Series& Shown() const {
    static const Series empty;
    return series_ != nullptr ? *series_ : empty;
  }
  void SetLastLayout(const Layout& layout) { lastLayout_ = layout; }

 private:
  const Series* series_ = nullptr;
  std::optional<Layout> lastLayout_;
};
