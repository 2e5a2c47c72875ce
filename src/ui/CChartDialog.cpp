#include "CChartDialog.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QPushButton>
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

void CChartDialog::SetFrameControls(const FrameControls& controls) { frame_ = controls; }

QTabBar* CChartDialog::Tabs() const { return frame_.tabs; }
QScrollBar* CChartDialog::ScrollBar() const { return frame_.scrollBar; }
CChartWidget* CChartDialog::Chart() const { return frame_.chart; }

int CChartDialog::GetTab() const { return std::max(Tabs()->currentIndex(), 0); }

void CChartDialog::InitFrame(const ButtonTips& tips) {
  SetStaticIcon(HeadingIcon(), 267);
  SetButtonIcon(frame_.print, 240);
  SetButtonIcon(HelpButton(), 251);
  SetButtonIcon(CancelButton(), 233);
  tips_.AddControlTool(frame_.print, QString::fromUtf8(tips.print));
  tips_.AddControlTool(HelpButton(), QString::fromUtf8(tips.help));
  tips_.AddControlTool(CancelButton(), QString::fromUtf8(tips.close));
  OnClicked(frame_.print, [this] { PrintShown(); });
  OnClicked(CancelButton(), [this] { OnCancel(); });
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
