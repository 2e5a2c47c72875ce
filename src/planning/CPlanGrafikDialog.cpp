#include "CPlanGrafikDialog.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "CPlanChart.h"
#include "PlanRun.h"
#include "database/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui/WindowCaption.h"
#include "ui_CPlanGrafikDialog.h"

namespace {

constexpr int kKinds = CZielPlan::kKindCount;

const CStr& KindName(int kind) {
  return GlobalConstants::Get().PlanningKinds[static_cast<std::size_t>(kind)];
}

}  // namespace

CPlanGrafikDialog::CPlanGrafikDialog(const CDatabaseSet& set, const CStr& planName,
                                     int initialTab, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CPlanGrafikDialog>()),
      initialTab_(std::clamp(initialTab, 0, kKinds - 1)),
      planName_(planName),
      tips_(this) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/planungsgrafik.htm"));
  SetOkHandlerNoOp();
  CWaitCursor wait;
  BuildSeries(set);
}

CPlanGrafikDialog::~CPlanGrafikDialog() = default;

QTabBar* CPlanGrafikDialog::Tabs() const { return ui_->c1250; }
QScrollBar* CPlanGrafikDialog::ScrollBar() const { return ui_->c1477; }
CPlanChart* CPlanGrafikDialog::GetChart() const { return ui_->c1528; }

const CPlanSeries& CPlanGrafikDialog::GetSeries(int kind) const {
  return series_[static_cast<std::size_t>(std::clamp(kind, 0, kKinds - 1))];
}

int CPlanGrafikDialog::GetTab() const { return std::max(Tabs()->currentIndex(), 0); }

// The months of the plan's run, each kind's values as one point per month.
void CPlanGrafikDialog::BuildSeries(const CDatabaseSet& set) {
  const CZielPlanArray& plans = set.ZielPlaene;
  const int start = plans.FindFirstByName(planName_);
  const int count = PlanRunLength(plans, start);
  for (int i = 0; i < count; ++i) {
    const CZielPlan& month = plans.At(start + i);
    for (int kind = 0; kind < kKinds; ++kind) {
      series_[static_cast<std::size_t>(kind)].AddPoint(
          month.GetWert(kind, CZielPlan::kPlan), month.GetWert(kind, CZielPlan::kIst),
          month.GetWert(kind, CZielPlan::kPlanSumme), month.GetWert(kind, CZielPlan::kIstSumme),
          month.GetMonat());
    }
  }
  for (CPlanSeries& series : series_) series.ComputeScale();
  if (count > 0) {
    const CZielPlan& head = plans.At(start);
    first_ = FirstVisibleMonth(head.GetStatus(), count,
                               head.MonthsFromStart(CDatum::GetToday(true)));
  }
}

int CPlanGrafikDialog::FirstVisibleMonth(int status, int count, int monthsFromStart) {
  int first = 0;
  if (status == CZielPlan::kExpired) {
    first = count - kVisibleMonths;
  } else if (status != CZielPlan::kFuture) {
    first = monthsFromStart - (kVisibleMonths - 1);
  }
  return std::max(first, 0);
}

int CPlanGrafikDialog::ScrollTarget(int code, int first, int last, int thumb) {
  return chart_scroll::Target(code, first, last, thumb);
}

bool CPlanGrafikDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  InitControls();
  Tabs()->setCurrentIndex(initialTab_);
  GetChart()->SetSeries(&GetSeries(initialTab_));
  OnHScroll(kThumbTrack, first_);
  connect(Tabs(), &QTabBar::currentChanged, this, [this] { OnTabChange(); });
  connect(ScrollBar(), &QAbstractSlider::actionTriggered, this,
          &CPlanGrafikDialog::OnScrollAction);
  ScrollBar()->installEventFilter(this);
  GetChart()->installEventFilter(this);
  return true;
}

void CPlanGrafikDialog::InitControls() {
  SetWindowCaption(this,
                   ToQString(CStr("Planungsgrafiken für Zielplan \"") + planName_ + CStr("\"")));
  SetStaticIcon(this, kIcon, 267);
  SetButtonIcon(this, kPrint, 240);
  SetButtonIcon(this, kHelpButton, 251);
  SetButtonIcon(this, kIdCancel, 233);
  tips_.AddControlTool(kPrint, QStringLiteral("Planungsgrafik drucken"));
  tips_.AddControlTool(kHelpButton, QStringLiteral("Hilfe zur Planungsgrafik"));
  tips_.AddControlTool(kIdCancel, QStringLiteral("Planungsgrafiken schließen"));
  for (int kind = 0; kind < kKinds; ++kind) Tabs()->addTab(ToQString(KindName(kind)));
  OnClicked(kPrint, [this] { OnPrintGraph(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

void CPlanGrafikDialog::OnHScroll(int code, int thumb) {
  const int last = std::max(GetSeries(GetTab()).GetCount() - kVisibleMonths, 0);
  first_ = ScrollTarget(code, first_, last, thumb);
  QScrollBar* bar = ScrollBar();
  bar->setRange(0, last);
  bar->setPageStep(kVisibleMonths);
  bar->setValue(first_);
  bar->setEnabled(last > 0);
  GetChart()->SetFirstMonth(first_);
}

void CPlanGrafikDialog::OnScrollAction(int action) {
  const int code = chart_scroll::CodeOfAction(action);
  if (code == kThumbTrack) {
    OnHScroll(code, ScrollBar()->sliderPosition());
  } else if (code >= 0) {
    OnHScroll(code);
  }
}

void CPlanGrafikDialog::OnTabChange() {
  GetChart()->SetSeries(&GetSeries(GetTab()));
  OnHScroll(kThumbTrack, first_);
}

void CPlanGrafikDialog::OnMouseWheel(int delta) {
  if (delta < 0) OnHScroll(kLineRight);
  if (delta > 0) OnHScroll(kLineLeft);
}

void CPlanGrafikDialog::wheelEvent(QWheelEvent* event) {
  OnMouseWheel(event->angleDelta().y());
  event->accept();
}

// The scroll bar and the chart turn the wheel into months as the dialog does.
bool CPlanGrafikDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel &&
      (watched == ScrollBar() || watched == GetChart())) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return CBasisDialog::eventFilter(watched, event);
}

void CPlanGrafikDialog::OnPrintGraph() {
  const CStr title = CStr("Grafik für Monatsplanung \"") + KindName(GetTab()) +
                     CStr("\" aus Zielplan \"") + planName_ + CStr("\"");
  GetChart()->Print(title);
}
