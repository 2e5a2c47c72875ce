#pragma once

#include <array>
#include <vector>

#include "CPlanSeries.h"
#include "text/CStr.h"
#include "ui/ChartAxis.h"
#include "ui/PrintGeometry.h"

// Where the two charts of one planning kind put everything, on the screen
// (pixels, y down) or on the page (hundredths of a millimetre, y up): the
// frames, the twelve columns from the first visible month with their bar
// tops, the axis ticks and the data-point tooltips. Painting and printing
// both draw from it.
//
// Values are scaled in 64 bits; a bar above the axis maximum ends at the
// chart's top. A chart too narrow for a column (or without height) has no
// bars and no tooltips.
class CPlanChartLayout {
 public:
  static constexpr int kColumns = 12;

  struct Column {
    int x = 0;
    // Whether month first + column exists; without it both tops lie on the bottom.
    bool exists = false;
    int planTop = 0;
    int istTop = 0;
  };
  using Tick = chart_axis::Tick;
  // A data point's tooltip: id chart × 12 + column, over the higher bar.
  struct Tool {
    int id = 0;
    PrintRect rect;
    CStr text;
  };
  struct Chart {
    // Left, top, right and bottom of the plot.
    PrintRect frame;
    std::array<Column, kColumns> columns{};
    std::vector<Tick> ticks;
    std::vector<Tool> tools;
  };

  // The month in the leftmost column when the charts open: the plan's first
  // month for a future plan, the last twelve for an expired one, else the
  // twelve ending with today's month (monthsFromStart); never negative.
  static int FirstVisibleMonth(int status, int count, int monthsFromStart);

  // The screen: a client area of width × height pixels, m the average
  // character width and h the text height of the chart font.
  static CPlanChartLayout ForScreen(int width, int height, int m, int h);
  // The page: the body below the page header.
  static CPlanChartLayout ForPage(const PrintRect& body, int m, int h);

  // Places the series' months from the first visible one (an index).
  void Compute(const CPlanSeries& series, int first);

  int GetColumnWidth() const { return col_; }
  int GetQuarter() const { return col_ / 4; }
  int GetCharWidth() const { return m_; }
  int GetTextHeight() const { return h_; }
  bool IsScreen() const { return up_ < 0; }
  bool HasBars() const { return col_ > 0 && Height(0) > 0; }
  const Chart& GetChart(int chart) const { return charts_[static_cast<std::size_t>(chart)]; }
  // The y of a value on the chart's axis, the chart's top for a value above
  // its maximum, the bottom for none.
  int ValueY(int chart, double value) const;

 private:
  CPlanChartLayout(int m, int h, int up) : m_(m), h_(h), up_(up) {}

  int Height(int chart) const;
  void PlaceColumns(int chart, const CPlanSeries& series, int first);
  static CStr ToolText(const CPlanPoint& point, int chart);

  int m_;
  int h_;
  // The direction of rising values: -1 on screen, +1 on the page.
  int up_;
  int col_ = 0;
  std::array<Chart, 2> charts_{};
  std::array<chart_axis::ValueScale, 2> scale_{};
};
