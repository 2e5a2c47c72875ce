#include "CPlanGrafikDialog.h"

#include <QTabBar>
#include <algorithm>

#include "CPlanChart.h"
#include "CPlanChartLayout.h"
#include "PlanRun.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CWaitCursor.h"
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
    : CChartDialog(kVisibleMonths, kVisibleMonths, parent),
      ui_(std::make_unique<Ui::CPlanGrafikDialog>()),
      initialTab_(std::clamp(initialTab, 0, kKinds - 1)),
      planName_(planName) {
  ui_->setupUi(this);
  SetFrameControls({ui_->seriesTabs, ui_->monthScrollBar, ui_->barChart, ui_->printButton});
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/planungsgrafik.htm"));
  SetOkHandlerNoOp();
  CWaitCursor wait;
  BuildSeries(set);
}

CPlanGrafikDialog::~CPlanGrafikDialog() = default;

CPlanChart* CPlanGrafikDialog::GetChart() const { return ui_->barChart; }

const CPlanSeries& CPlanGrafikDialog::GetSeries(int kind) const {
  return series_[static_cast<std::size_t>(std::clamp(kind, 0, kKinds - 1))];
}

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
    SetFirst(CPlanChartLayout::FirstVisibleMonth(head.GetStatus(), count,
                                                 head.MonthsFromStart(CDatum::GetToday(true))));
  }
}

int CPlanGrafikDialog::ScrollTarget(int code, int first, int last, int thumb) {
  return chart_scroll::Target(code, first, last, thumb);
}

bool CPlanGrafikDialog::OnInitDialog() {
  CChartDialog::OnInitDialog();
  InitControls();
  OpenAt(initialTab_, kThumbTrack, First());
  return true;
}

void CPlanGrafikDialog::InitControls() {
  SetWindowCaption(this,
                   ToQString(CStr("Planungsgrafiken für Zielplan \"") + planName_ + CStr("\"")));
  InitFrame({"Planungsgrafik drucken", "Hilfe zur Planungsgrafik", "Planungsgrafiken schließen"});
  for (int kind = 0; kind < kKinds; ++kind) Tabs()->addTab(ToQString(KindName(kind)));
}

void CPlanGrafikDialog::ShowTab(int tab) { GetChart()->SetSeries(&GetSeries(tab)); }

void CPlanGrafikDialog::OnPrintGraph() {
  const CStr title = CStr("Grafik für Monatsplanung \"") + KindName(GetTab()) +
                     CStr("\" aus Zielplan \"") + planName_ + CStr("\"");
  GetChart()->Print(title);
}
