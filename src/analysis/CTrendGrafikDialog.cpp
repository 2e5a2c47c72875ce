#include "CTrendGrafikDialog.h"

#include <QTabBar>
#include <algorithm>

#include "CPerformanceRow.h"
#include "CTrendChart.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"
#include "ui/CWaitCursor.h"
#include "ui_CTrendGrafikDialog.h"

namespace {

constexpr const char* kSection = "TrendDlg";
constexpr const char* kTabValue = "AktSheet";

}  // namespace

CTrendGrafikDialog::CTrendGrafikDialog(const std::vector<CPerformanceRow>& rows, QWidget* parent)
    : CChartDialog(kVisibleMonths, 12, parent), ui_(std::make_unique<Ui::CTrendGrafikDialog>()) {
  ui_->setupUi(this);
  SetFrameControls({ui_->seriesTabs, ui_->monthScrollBar, ui_->barChart, ui_->printButton});
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/trendgrafiken.htm"));
  SetOkHandlerNoOp();
  const CWaitCursor wait;
  BuildSeries(rows);
}

CTrendGrafikDialog::~CTrendGrafikDialog() = default;

CTrendChart* CTrendGrafikDialog::GetChart() const { return ui_->barChart; }

const CTrendSeries& CTrendGrafikDialog::GetSeries(int indicator) const {
  return series_[static_cast<std::size_t>(std::clamp(indicator, 0, kIndicators - 1))];
}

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
  CChartDialog::OnInitDialog();
  InitControls();
  OpenAt(Platform::GetProfile().GetIntInRange(kSection, kTabValue, 0, 0, kIndicators - 1), kRight);
  return true;
}

void CTrendGrafikDialog::InitControls() {
  InitFrame({"Trendgrafik drucken", "Hilfe zur Trendgrafik", "Trendgrafiken schließen"});
  // Every tab shows whole, side by side: the window is as wide as they are.
  Tabs()->setUsesScrollButtons(false);
  Tabs()->setElideMode(Qt::ElideNone);
  for (const CStr& name : TrendIndicatorNames()) Tabs()->addTab(ToQString(name));
}

void CTrendGrafikDialog::ShowTab(int tab) { GetChart()->SetSeries(&GetSeries(tab)); }

CStr CTrendGrafikDialog::PrintTitle() const {
  return CStr("Trendgrafik für Performance Indikator \"") +
         TrendIndicatorNames()[static_cast<std::size_t>(GetTab())] + CStr("\"");
}

void CTrendGrafikDialog::OnPrint() { GetChart()->Print(PrintTitle()); }

void CTrendGrafikDialog::OnCancel() {
  Platform::GetProfile().WriteInt(kSection, kTabValue, GetTab());
  CChartDialog::OnCancel();
}
