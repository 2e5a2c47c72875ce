#include "CChartDialog.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/CChartWidget.h"
#include "ui/ControlHelpers.h"

CChartDialog::CChartDialog(int visibleMonths, int pageStep, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      visibleMonths_(visibleMonths),
      pageStep_(pageStep),
      tips_(this) {}

QTabBar* CChartDialog::Tabs() const { return Control<QTabBar>(kTabs); }
QScrollBar* CChartDialog::ScrollBar() const { return Control<QScrollBar>(kScrollBar); }
CChartWidget* CChartDialog::Chart() const { return Control<CChartWidget>(kChart); }

int CChartDialog::GetTab() const { return std::max(Tabs()->currentIndex(), 0); }

void CChartDialog::InitFrame(const ButtonTips& tips) {
  SetStaticIcon(this, kIcon, 267);
  SetButtonIcon(this, kPrint, 240);
  SetButtonIcon(this, kHelpButton, 251);
  SetButtonIcon(this, kIdCancel, 233);
  tips_.AddControlTool(kPrint, QString::fromUtf8(tips.print));
  tips_.AddControlTool(kHelpButton, QString::fromUtf8(tips.help));
  tips_.AddControlTool(kIdCancel, QString::fromUtf8(tips.close));
  OnClicked(kPrint, [this] { PrintShown(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

void CChartDialog::OpenAt(int tab, int code, int thumb) {
  Tabs()->setCurrentIndex(tab);
  ShowTab(tab);
  OnHScroll(code, thumb);
  connect(Tabs(), &QTabBar::currentChanged, this, [this] { OnTabChange(); });
  connect(ScrollBar(), &QAbstractSlider::actionTriggered, this, &CChartDialog::OnScrollAction);
  ScrollBar()->installEventFilter(this);
  Chart()->installEventFilter(this);
}

void CChartDialog::OnHScroll(int code, int thumb) {
  const int last = std::max(CountOf(GetTab()) - visibleMonths_, 0);
  first_ = chart_scroll::Target(code, first_, last, thumb);
  QScrollBar* bar = ScrollBar();
  bar->setRange(0, last);
  bar->setPageStep(pageStep_);
  bar->setValue(first_);
  bar->setEnabled(last > 0);
  Chart()->SetFirst(first_);
}

void CChartDialog::OnScrollAction(int action) {
  const int code = chart_scroll::CodeOfAction(action);
  if (code == kThumbTrack) {
    OnHScroll(code, ScrollBar()->sliderPosition());
  } else if (code >= 0) {
    OnHScroll(code);
  }
}

void CChartDialog::OnTabChange() {
  ShowTab(GetTab());
  OnHScroll(kThumbTrack, first_);
}

void CChartDialog::OnMouseWheel(int delta) {
  if (delta < 0) OnHScroll(kLineRight);
  if (delta > 0) OnHScroll(kLineLeft);
}

void CChartDialog::wheelEvent(QWheelEvent* event) {
  OnMouseWheel(event->angleDelta().y());
  event->accept();
}

// The scroll bar and the chart turn the wheel into months as the dialog does.
bool CChartDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == ScrollBar() || watched == Chart())) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return CBasisDialog::eventFilter(watched, event);
}
