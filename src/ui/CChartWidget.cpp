#include "CChartWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintProtocol.h"
#include "ui/PrintHelpers.h"
#include "ui/PrintJob.h"

CChartWidget::CChartWidget(QWidget* parent, bool fillWindow)
    : QWidget(parent), fillWindow_(fillWindow) {
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CChartWidget::SetFirst(int first) {
  first_ = first;
  update();
}

void CChartWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QColor window = palette().color(QPalette::Base);
  if (fillWindow_) painter.fillRect(rect(), window);
  CPainterSurface surface(painter);
  const chart_axis::ChartFonts fonts = chart_axis::MakeFonts(surface);
  Paint(surface, fonts, {width(), height()}, {window.red(), window.green(), window.blue()});
}

void CChartWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CChartWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

bool CChartWidget::Print(const CStr& title) {
  QPrinter& printer = GetAppPrinter();
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer, PaperNeed::Landscape, false, selectionChosen)) return false;
  const std::unique_ptr<CPrintProtocol> printout = MakePrintout(title);
  return PrintWithStatus(printer, *printout, this) == PrintResult::Printed;
}
