#include "CTrendChartLayout.h"

#include <algorithm>

#include "text/NumberText.h"

CTrendChartLayout CTrendChartLayout::ForScreen(int width, int height, int c) {
  const int col = std::max((width - 14 * c) / kColumns, 1);
  const PrintRect frame{12 * c, 2 * c, 12 * c + kColumns * col, height - 14 * c};
  return CTrendChartLayout(frame, col, -1);
}

CTrendChartLayout CTrendChartLayout::ForPage(const PrintRect& body, int c) {
  const int col = std::max((body.Width() - 24 * c) / kColumns, 1);
  const int left = body.left + 18 * c;
  const PrintRect frame{left, body.top - 6 * c, left + kColumns * col, body.bottom + 18 * c};
  return CTrendChartLayout(frame, col, +1);
}

int CTrendChartLayout::ValueY(double value) const { return scale_.Y(value); }

void CTrendChartLayout::Compute(const CTrendSeries& series, int first) {
  scale_ = chart_axis::ValueScale(frame_, up_, series.GetAxisMaximum());
  tools_.clear();
  for (int k = 0; k < kColumns; ++k) {
    Column& column = columns_[static_cast<std::size_t>(k)];
    column.x = frame_.left + k * col_;
    column.exists = series.IsIndex(first + k);
    column.barTop = column.averageY = frame_.bottom;
    if (!column.exists) continue;
    const CTrendPoint& point = series.GetAt(first + k);
    column.barTop = ValueY(point.value);
    column.averageY = ValueY(point.average);
    tools_.push_back({{column.x, column.barTop, column.x + col_, frame_.bottom},
                      CStr("Datenpunkt \"") + point.label + CStr("\" - Wert ") +
                          FormatNumber(point.value, "%.2f")});
  }
  ticks_ = scale_.Ticks(series.GetMinorStep(), series.GetMajorStep());
}

std::vector<PrintPoint> CTrendChartLayout::AverageLine() const {
  std::vector<PrintPoint> points;
  for (const Column& column : columns_) {
    if (column.exists) points.push_back({column.x + col_ / 2, column.averageY});
  }
  return points;
}

// A tool covers its column from the bar top down to the bottom, its left
// and top edges included, its right and bottom edges not.
CStr CTrendChartLayout::ToolTextAt(int x, int y) const {
  for (const Tool& tool : tools_) {
    const int low = std::min(tool.rect.top, tool.rect.bottom);
    const int high = std::max(tool.rect.top, tool.rect.bottom);
    if (x >= tool.rect.left && x < tool.rect.right && y >= low && y < high) return tool.text;
  }
  return CStr();
}
