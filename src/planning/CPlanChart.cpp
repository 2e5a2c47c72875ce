#include "CPlanChart.h"

#include "CPlanChartPrintout.h"
#include "PlanChartDrawing.h"
#include "desktop/QtText.h"

namespace {

QRect ToQRect(const PrintRect& rect) {
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

}  // namespace

CPlanChart::CPlanChart(QWidget* parent) : CSeriesChart(parent, true), tips_(this) {}

void CPlanChart::Paint(CPrintSurface& surface, const chart_axis::ChartFonts& fonts,
                       PrintSize client, const PrintColor& window) {
  CPlanChartLayout layout = CPlanChartLayout::ForScreen(client.cx, client.cy, fonts.m, fonts.h);
  layout.Compute(Shown(), GetFirst());
  plan_chart::PaintScreen(surface, fonts, layout, Shown(), GetFirst(), client, window);
  UpdateTools(layout);
  SetLastLayout(layout);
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

std::unique_ptr<CPrintProtocol> CPlanChart::MakePrintout(const CStr& title) const {
  return std::make_unique<CPlanChartPrintout>(title, Shown(), GetFirst());
}
