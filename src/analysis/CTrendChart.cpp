#include "CTrendChart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>

#include "CTrendChartPrintout.h"
#include "TrendChartDrawing.h"
#include "desktop/QtText.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/PrintHelpers.h"
#include "ui/PrintJob.h"

CTrendChart::CTrendChart(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const CTrendSeries& CTrendChart::Shown() const {
  static const CTrendSeries empty;
  return series_ != nullptr ? *series_ : empty;
}

void CTrendChart::SetSeries(const CTrendSeries* series) {
  series_ = series;
  update();
}

void CTrendChart::SetFirst(int first) {
  first_ = first;
  update();
}

void CTrendChart::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QColor window = palette().color(QPalette::Base);
  CPainterSurface surface(painter);
  const chart_axis::ChartFonts fonts = chart_axis::MakeFonts(surface);
  CTrendChartLayout layout = CTrendChartLayout::ForScreen(width(), height(), fonts.m);
  layout.Compute(Shown(), first_);
  trend_chart::PaintScreen(surface, fonts, layout, Shown(), first_, {width(), height()},
                           {window.red(), window.green(), window.blue()});
  lastLayout_ = layout;
}

// One handler for the tips of all columns: the text of the column under
// the pointer in the last painted layout.
bool CTrendChart::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const CStr text = lastLayout_ ? lastLayout_->ToolTextAt(help->pos().x(), help->pos().y()) : CStr();
  if (text.IsEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), ToQString(text), this);
  }
  return true;
}

void CTrendChart::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CTrendChart::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

bool CTrendChart::Print(const CStr& title) {
  QPrinter& printer = GetAppPrinter();
  bool selectionChosen = false;
  if (!SetupPrinterA4(printer, PaperNeed::Landscape, false, selectionChosen)) return false;
  CTrendChartPrintout printout(title, Shown(), first_);
  return PrintWithStatus(printer, printout, this) == PrintResult::Printed;
}
