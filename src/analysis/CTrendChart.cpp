#include "CTrendChart.h"

#include <QHelpEvent>
#include <QToolTip>

#include "CTrendChartPrintout.h"
#include "TrendChartDrawing.h"
#include "desktop/QtText.h"

CTrendChart::CTrendChart(QWidget* parent) : CSeriesChart(parent, false) {}

void CTrendChart::Paint(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                        PrintSize client, const PrintColor& window) {
  CTrendChartLayout layout = CTrendChartLayout::ForScreen(client.cx, client.cy, fonts.m);
  layout.Compute(Shown(), GetFirst());
  trend_chart::PaintScreen(surface, fonts, layout, Shown(), GetFirst(), client, window);
  SetLastLayout(layout);
}

// One handler for the tips of all columns: the text of the column under
// the pointer in the last painted layout.
bool CTrendChart::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return CSeriesChart::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const auto& last = GetLastLayout();
  const CStr text = last ? last->ToolTextAt(help->pos().x(), help->pos().y()) : CStr();
  if (text.IsEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), ToQString(text), this);
  }
  return true;
}

std::unique_ptr<CPrintProtocol> CTrendChart::MakePrintout(const CStr& title) const {
  return std::make_unique<CTrendChartPrintout>(title, Shown(), GetFirst());
}
