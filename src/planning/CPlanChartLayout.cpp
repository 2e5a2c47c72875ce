#include "CPlanChartLayout.h"

#include <algorithm>

#include "records/CZielPlan.h"

int CPlanChartLayout::FirstVisibleMonth(int status, int count, int monthsFromStart) {
  int first = 0;
  if (status == CZielPlan::kExpired) {
    first = count - kColumns;
  } else if (status != CZielPlan::kFuture) {
    first = monthsFromStart - (kColumns - 1);
  }
  return std::max(first, 0);
}

CPlanChartLayout CPlanChartLayout::ForScreen(int width, int height, int m, int h) {
  CPlanChartLayout layout(m, h, -1);
  const int half = width / 2;
  layout.col_ = (half - 18 * m) / kColumns;
  for (int c = 0; c < 2; ++c) {
    PrintRect& frame = layout.charts_[static_cast<std::size_t>(c)].frame;
    frame.left = 16 * m + c * half;
    frame.top = 2 * m;
    frame.right = frame.left + kColumns * layout.col_;
    frame.bottom = height - 14 * m;
  }
  return layout;
}

CPlanChartLayout CPlanChartLayout::ForPage(const PrintRect& body, int m, int h) {
  CPlanChartLayout layout(m, h, +1);
  const int half = body.Width() / 2;
  layout.col_ = (half - 26 * m) / kColumns;
  for (int c = 0; c < 2; ++c) {
    PrintRect& frame = layout.charts_[static_cast<std::size_t>(c)].frame;
    frame.left = body.left + c * half + 20 * m;
    frame.top = body.top - 6 * m;
    frame.right = frame.left + kColumns * layout.col_;
    frame.bottom = body.bottom + 18 * m;
  }
  return layout;
}

int CPlanChartLayout::Height(int chart) const {
  return chart_axis::PlotHeight(GetChart(chart).frame, up_);
}

int CPlanChartLayout::ValueY(int chart, double value) const {
  return scale_[static_cast<std::size_t>(chart)].Y(value);
}

void CPlanChartLayout::Compute(const CPlanSeries& series, int first) {
  for (int c = 0; c < 2; ++c) {
    Chart& chart = charts_[static_cast<std::size_t>(c)];
    scale_[static_cast<std::size_t>(c)] =
        chart_axis::ValueScale(chart.frame, up_, series.GetAxisMaximum(c));
    chart.tools.clear();
    PlaceColumns(c, series, first);
    chart.ticks = scale_[static_cast<std::size_t>(c)].Ticks(series.GetMinorStep(c),
                                                             series.GetMajorStep(c));
  }
}

void CPlanChartLayout::PlaceColumns(int c, const CPlanSeries& series, int first) {
  Chart& chart = charts_[static_cast<std::size_t>(c)];
  for (int i = 0; i < kColumns; ++i) {
    Column& column = chart.columns[static_cast<std::size_t>(i)];
    column.x = chart.frame.left + i * col_;
    column.exists = HasBars() && series.IsIndex(first + i);
    if (!column.exists) {
      column.planTop = column.istTop = chart.frame.bottom;
      continue;
    }
    const CPlanPoint& point = series.GetAt(first + i);
    column.planTop = ValueY(c, point.Plan(c));
    column.istTop = ValueY(c, point.Ist(c));
    const int top = ValueY(c, std::max(point.Plan(c), point.Ist(c)));
    chart.tools.push_back({c * kColumns + i,
                           {column.x, top, column.x + col_, chart.frame.bottom},
                           ToolText(point, c)});
  }
}

CStr CPlanChartLayout::ToolText(const CPlanPoint& point, int chart) {
  return CStr("Datenpunkt \"") + point.Label + CStr("\" - Planwert ") +
         CStr::CStr_FromDouble(point.Plan(chart), "%.2f") + CStr(" - Istwert ") +
         CStr::CStr_FromDouble(point.Ist(chart), "%.2f");
}
