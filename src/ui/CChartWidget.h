#pragma once

#include <QWidget>
#include <memory>

#include "text/CStr.h"
#include "ui/ChartAxis.h"

class CPrintProtocol;

// The chart window of the bar chart dialogs: it paints the months from the
// first visible one with the chart fonts on the program's drawing surface,
// shows the arrow cursor, ignores mouse presses and prints what it shows on
// one landscape A4 page. A chart names what it paints and prints.
class CChartWidget : public QWidget {
  Q_OBJECT

 public:
  // The index of the month in the leftmost column.
  void SetFirst(int first);
  int GetFirst() const { return first_; }

  // Prints the shown months under the title on the application's printer
  // (print dialog, landscape A4); true when the page was printed.
  bool Print(const CStr& title);

 protected:
  // fillWindow: the whole client area takes the window colour before the
  // chart paints.
  CChartWidget(QWidget* parent, bool fillWindow);

  // Paints the chart on a client area of the size, the bands around its
  // plots in the window colour.
  virtual void Paint(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                     PrintSize client, const PrintColor& window) = 0;
  // The printout of what the chart shows, under the title.
  virtual std::unique_ptr<CPrintProtocol> MakePrintout(const CStr& title) const = 0;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int first_ = 0;
  bool fillWindow_;
};
