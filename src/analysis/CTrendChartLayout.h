#pragma once

#include <array>
#include <vector>

#include "CTrendSeries.h"
#include "text/CStr.h"
#include "ui/ChartAxis.h"
#include "ui/PrintGeometry.h"

// Where the trend chart puts everything, on the screen (pixels, y down) or
// on the page (hundredths of a millimetre, y up): the plot, the sixty
// columns from the first visible month with their bar tops and average
// points, the axis ticks and the data-point tooltips. Painting and printing
// both draw from it.
//
// A column is at least one unit wide. Bars and the average stay within the
// plot: a negative value has no bar and its average point lies on the
// bottom.
class CTrendChartLayout {
 public:
  static constexpr int kColumns = 60;

  struct Column {
    int x = 0;
    // Whether month first + column exists; without it the bar top is the bottom.
    bool exists = false;
    int barTop = 0;
    int averageY = 0;
  };
  struct Tool {
    PrintRect rect;
    CStr text;
  };

  // The screen: a client area of width × height pixels, c the average
  // character width of the turned chart font.
  static CTrendChartLayout ForScreen(int width, int height, int c);
  // The page: the body below the page header.
  static CTrendChartLayout ForPage(const PrintRect& body, int c);

  // Places the series' months from the first visible one (an index).
  void Compute(const CTrendSeries& series, int first);

  const PrintRect& GetFrame() const { return frame_; }
  int GetColumnWidth() const { return col_; }
  const std::array<Column, kColumns>& GetColumns() const { return columns_; }
  const std::vector<chart_axis::Tick>& GetTicks() const { return ticks_; }
  const std::vector<Tool>& GetTools() const { return tools_; }
  // The points of the average line, of the existing visible months.
  std::vector<PrintPoint> AverageLine() const;
  // The y of a value, within the plot.
  int ValueY(double value) const;
  // The tooltip text at a point: that of the column under it, else empty.
  CStr ToolTextAt(int x, int y) const;

 private:
  CTrendChartLayout(const PrintRect& frame, int col, int up)
      : frame_(frame), col_(col), up_(up), scale_(frame, up, 0.0) {}

  PrintRect frame_;
  int col_;
  // The direction of rising values: -1 on screen, +1 on the page.
  int up_;
  chart_axis::ValueScale scale_;
  std::array<Column, kColumns> columns_{};
  std::vector<chart_axis::Tick> ticks_;
  std::vector<Tool> tools_;
};
