#include "CPlanChart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "CPlanChartPrintout.h"
#include "PlanChartDrawing.h"
#include "desktop/QtText.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/PrintHelpers.h"
#include "ui/PrintJob.h"

namespace {

QRect ToQRect(const PrintRect& rect) {
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// An empty series for a chart that shows no plan.
const CPlanSeries& NoSeries() {
  static const CPlanSeries empty;
  return empty;
}

}  // namespace

CPlanChart::CPlanChart(QWidget* parent) : QWidget(parent), tips_(this) {
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPlanChart::SetSeries(const CPlanSeries* series) {
  series_ = series;
  update();
}

void CPlanChart::SetFirstMonth(int first) {
  first_ = first;
  update();
}

void CPlanChart::paintEvent(QPaintEvent* /*event*/) { OnPaint(); }

void CPlanChart::OnPaint() {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QColor window = palette().color(QPalette::Base);
  painter.fillRect(rect(), window);
  CPainterSurface surface(painter);
  const plan_chart::ChartFonts fonts = plan_chart::MakeFonts(surface);
  const CPlanSeries& series = series_ != nullptr ? *series_ : NoSeries();
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(width(), height(), fonts.m, fonts.h);
  layout.Compute(series, first_);
  plan_chart::PaintScreen(surface, fonts, layout, series, first_, {width(), height()},
                          {window.red(), window.green(), window.blue()});
  UpdateTools(layout);
  lastLayout_ = layout;
}

void CPlanChart::UpdateTools(const CPlanChartLayout& layout) {
  for (int i = 0; i < CPlanChartLayout::kColumns; ++i) {
    tips_.RemoveTool(this, i);
    tips_.RemoveTool(this, i + CPlanChartLayout::kColumns);
  }
  for (int c = 0; c < 2; ++c) {
    for (const CPlanChartLayout::Tool& tool : layout.GetChart(c).tools) {
      tips_.AddRectTool(this, ToQString(tool.text), ToQRect(tool.rect), tool.id);
    }
  }
}

void CPlanChart::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CPlanChart::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

bool CPlanChart::Print(const CStr& title) {
  QPrinter& printer = GetAppPrinter();
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer, PaperNeed::Landscape, false, selectionChosen)) return false;
  CPlanChartPrintout printout(title, series_ != nullptr ? *series_ : NoSeries(), first_);
  return PrintWithStatus(printer, printout, this) == PrintResult::Printed;
}
