#include "CTrendGrafikDialog.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>

#include "CPerformanceRow.h"
#include "CTrendChart.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CTrendGrafikDialog.h"

namespace {

constexpr const char* kSection = "TrendDlg";
constexpr const char* kTabValue = "AktSheet";

}  // namespace

CTrendGrafikDialog::CTrendGrafikDialog(const std::vector<CPerformanceRow>& rows, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CTrendGrafikDialog>()), tips_(this) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/trendgrafiken.htm"));
  SetOkHandlerNoOp();
  const CWaitCursor wait;
  BuildSeries(rows);
}

CTrendGrafikDialog::~CTrendGrafikDialog() = default;

QTabBar* CTrendGrafikDialog::Tabs() const { return ui_->c1250; }
QScrollBar* CTrendGrafikDialog::ScrollBar() const { return ui_->c1477; }
CTrendChart* CTrendGrafikDialog::GetChart() const { return ui_->c1528; }

const CTrendSeries& CTrendGrafikDialog::GetSeries(int indicator) const {
  return series_[static_cast<std::size_t>(std::clamp(indicator, 0, kIndicators - 1))];
}

int CTrendGrafikDialog::GetTab() const { return std::max(Tabs()->currentIndex(), 0); }

// One point per month in the order of the period start, each indicator's
// value into its series.
void CTrendGrafikDialog::BuildSeries(std::vector<CPerformanceRow> rows) {
  if (rows.size() >= 2) {
    QuickSortRecords(rows, 0, static_cast<int>(rows.size()) - 1, CSortKeys(1, 0, 0, 1, 1, 1));
  }
  for (const CPerformanceRow& row : rows) {
    for (int i = 0; i < kIndicators; ++i) {
      series_[static_cast<std::size_t>(i)].AddPoint(TrendIndicatorValue(row, i), row);
    }
  }
  for (CTrendSeries& series : series_) series.ComputeScale();
}

bool CTrendGrafikDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  InitControls();
  const int tab = Platform::GetProfile().GetIntInRange(kSection, kTabValue, 0, 0, kIndicators - 1);
  Tabs()->setCurrentIndex(tab);
  GetChart()->SetSeries(&GetSeries(tab));
  OnHScroll(kRight);
  connect(Tabs(), &QTabBar::currentChanged, this, [this] { OnTabChange(); });
  connect(ScrollBar(), &QAbstractSlider::actionTriggered, this,
          &CTrendGrafikDialog::OnScrollAction);
  ScrollBar()->installEventFilter(this);
  GetChart()->installEventFilter(this);
  return true;
}

void CTrendGrafikDialog::InitControls() {
  SetStaticIcon(this, kIcon, 267);
  SetButtonIcon(this, kPrint, 240);
  SetButtonIcon(this, kHelpButton, 251);
  SetButtonIcon(this, kIdCancel, 233);
  tips_.AddControlTool(kPrint, QStringLiteral("Trendgrafik drucken"));
  tips_.AddControlTool(kHelpButton, QStringLiteral("Hilfe zur Trendgrafik"));
  tips_.AddControlTool(kIdCancel, QStringLiteral("Trendgrafiken schließen"));
  // Every tab shows whole, side by side: the window is as wide as they are.
  Tabs()->setUsesScrollButtons(false);
  Tabs()->setElideMode(Qt::ElideNone);
  for (const CStr& name : TrendIndicatorNames()) Tabs()->addTab(ToQString(name));
  OnClicked(kPrint, [this] { OnPrint(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

void CTrendGrafikDialog::OnHScroll(int code, int thumb) {
  const int last = std::max(GetSeries(GetTab()).GetCount() - kVisibleMonths, 0);
  first_ = chart_scroll::Target(code, first_, last, thumb);
  QScrollBar* bar = ScrollBar();
  bar->setRange(0, last);
  bar->setPageStep(12);
  bar->setValue(first_);
  bar->setEnabled(last > 0);
  GetChart()->SetFirst(first_);
}

void CTrendGrafikDialog::OnScrollAction(int action) {
  const int code = chart_scroll::CodeOfAction(action);
  if (code == kThumbTrack) {
    OnHScroll(code, ScrollBar()->sliderPosition());
  } else if (code >= 0) {
    OnHScroll(code);
  }
}

void CTrendGrafikDialog::OnTabChange() {
  GetChart()->SetSeries(&GetSeries(GetTab()));
  OnHScroll(kThumbTrack, first_);
}

void CTrendGrafikDialog::OnMouseWheel(int delta) {
  if (delta < 0) OnHScroll(kLineRight);
  if (delta > 0) OnHScroll(kLineLeft);
}

void CTrendGrafikDialog::wheelEvent(QWheelEvent* event) {
  OnMouseWheel(event->angleDelta().y());
  event->accept();
}

// The scroll bar and the chart turn the wheel into months as the dialog does.
bool CTrendGrafikDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && (watched == ScrollBar() || watched == GetChart())) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return CBasisDialog::eventFilter(watched, event);
}

CStr CTrendGrafikDialog::PrintTitle() const {
  return CStr("Trendgrafik für Performance Indikator \"") +
         TrendIndicatorNames()[static_cast<std::size_t>(GetTab())] + CStr("\"");
}

void CTrendGrafikDialog::OnPrint() { GetChart()->Print(PrintTitle()); }

void CTrendGrafikDialog::OnCancel() {
  Platform::GetProfile().WriteInt(kSection, kTabValue, GetTab());
  CBasisDialog::OnCancel();
}
