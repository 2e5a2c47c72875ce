#include "CProGrpAnalyseDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>

#include "AnalysisText.h"
#include "CProGrpPieCtrl.h"
#include "ProGrpRing.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "app/TextFileSave.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "platform/Profile.h"
#include "platform/Platform.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "records/Rounding.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintTable.h"
#include "ui/CReportPrintout.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CProGrpAnalyseDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "ProGrpPieDlg";
constexpr const char* kTabValue = "AktProGrpPie";
constexpr const char* kListPrefix = "AntList[6]";
constexpr const char* kSaveTitle = "Produktgruppenanalyse als Textdatei speichern ...";

struct ColumnDef {
  Qt::Alignment alignment;
  int width;
};

// Column c shows field c + 1.
constexpr std::array<ColumnDef, CProGrpAnalyseRow::kFieldCount> kColumns = {{
    {Qt::AlignLeft, 48},
    {Qt::AlignLeft, 150},
    {Qt::AlignRight, 71},
    {Qt::AlignRight, 71},
    {Qt::AlignRight, 88},
    {Qt::AlignRight, 88},
    {Qt::AlignRight, 73},
    {Qt::AlignRight, 82},
}};

// The tab's figure of the group in both periods and its text format.
void ReadValues(const CGruppe& g, int tab, CProGrpAnalyseRow& row) {
  switch (tab) {
    case 0: row.value = {g.GetEinheitenBzr1(), g.GetEinheitenBzr2()}; break;
    case 1: row.value = {g.GetUmsatzBzr1(), g.GetUmsatzBzr2()}; break;
    case 2:
      row.value = {double(g.GetTerminAnzahlBzr1()), double(g.GetTerminAnzahlBzr2())};
      row.format = "%.0f";
      break;
    case 3: row.value = {g.GetTerminUmsatzBzr1(), g.GetTerminUmsatzBzr2()}; break;
    case 4:
      row.value = {double(g.GetNachbestellBzr1()), double(g.GetNachbestellBzr2())};
      row.format = "%.1f";
      break;
    case 5:
      row.value = {double(g.GetKundenBzr1()), double(g.GetKundenBzr2())};
      row.format = "%.0f";
      break;
    default: break;
  }
}

// Sorts the rows by the period's value, descending.
void SortByValue(std::vector<CProGrpAnalyseRow>& rows, int period) {
  const CSortKeys keys(3 + period, 0, 0, -1, 1, 1);
  QuickSortRecords(rows, 0, static_cast<int>(rows.size()) - 1, keys);
}

}  // namespace

std::array<CStr, 6> ProGrpAnalyseValues() {
  const CStr& currency = GlobalConstants::Get().CurrencySuffix;
  return {CStr("Vermittelte Einheiten"), CStr("Umsatz ") + currency, CStr("Terminanzahl"),
          CStr("Terminumsatz ") + currency, CStr("Nachbestellanteil [%]"), CStr("Kundenanzahl")};
}

// ---- computation

CProGrpAnalyseDialog::Analysis CProGrpAnalyseDialog::Compute(const CDatabaseSet& set, int tab) {
  Analysis analysis;
  analysis.rows.resize(static_cast<std::size_t>(set.Gruppen.GetCount()));
  for (int i = 0; i < set.Gruppen.GetCount(); ++i) {
    const CGruppe& gruppe = set.Gruppen.At(i);
    CProGrpAnalyseRow& row = analysis.rows[static_cast<std::size_t>(i)];
    row.gruppenNr = gruppe.GetGruppenNr();
    row.name = gruppe.GetName();
    ReadValues(gruppe, tab, row);
    analysis.total[0] += row.value[0];
    analysis.total[1] += row.value[1];
  }
  SortByValue(analysis.rows, 0);
  for (CProGrpAnalyseRow& row : analysis.rows) {
    for (std::size_t k = 0; k < 2; ++k) row.share[k] = CalcPercent(row.value[k] * 100, analysis.total[k]);
    row.difference = row.share[0] - row.share[1];
    row.increase = CalcIncrease(row.share[0], row.share[1]);
  }
  pro_grp_ring::ComputePieAngles(analysis.rows, 0, analysis.total[0]);
  SortByValue(analysis.rows, 1);
  pro_grp_ring::ComputePieAngles(analysis.rows, 1, analysis.total[1]);
  return analysis;
}

// ---- dialog

CProGrpAnalyseDialog::CProGrpAnalyseDialog(CDatabaseSet& set, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CProGrpAnalyseDialog>()), set_(set) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/produktgruppenanalyse.htm"));
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->periodsButton, [this] { OnPeriods(); });
  OnClicked(ui_->saveTextButton, [this] { OnSaveText(); });
  OnClicked(ui_->printButton, [this] { OnPrint(); });
  InitCharts();
}

CProGrpAnalyseDialog::~CProGrpAnalyseDialog() = default;

CProGrpPieCtrl* CProGrpAnalyseDialog::GetChart(int period) const {
  return period == 0 ? ui_->firstPeriodChart : ui_->secondPeriodChart;
}

// Both charts show the rows; a click on either and the list keep one
// highlight.
void CProGrpAnalyseDialog::InitCharts() {
  for (int period = 0; period < 2; ++period) {
    CProGrpPieCtrl* chart = GetChart(period);
    chart->SetPeriod(period);
    chart->SetHoverMemory(&lastHover_);
    chart->SetRows(&analysis_.rows);
    connect(chart, &CProGrpPieCtrl::GroupClicked, this, &CProGrpAnalyseDialog::SetHighlight);
    connect(this, &CProGrpAnalyseDialog::HighlightChanged, chart, &CProGrpPieCtrl::SetHighlight);
  }
}

bool CProGrpAnalyseDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetButtonIcon(ui_->periodsButton, 288);
  SetButtonIcon(ui_->saveTextButton, 272);
  SetButtonIcon(ui_->printButton, 240);
  SetButtonIcon(ui_->helpButton, 251);
  SetButtonIcon(ui_->cancelButton, 233);
  tips_.AddControlTool(ui_->periodsButton, QStringLiteral("Beobachtungszeiträume ändern"));
  tips_.AddControlTool(ui_->saveTextButton, QStringLiteral("Produktgruppenanalyse als Textdatei speichern"));
  tips_.AddControlTool(ui_->printButton, QStringLiteral("Produktgruppenanalyse drucken"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zur Produktgruppenanalyse"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Produktgruppenanalyse schließen"));

  for (const CStr& caption : ProGrpAnalyseValues()) ui_->figureTabs->addTab(ToQString(caption));
  tab_ = Platform::GetProfile().GetIntInRange(kSection, kTabValue, 0, 0, kTabCount - 1);
  ui_->figureTabs->setCurrentIndex(tab_);
  InitList();
  Recompute();
  connect(ui_->figureTabs, &QTabBar::currentChanged, this, &CProGrpAnalyseDialog::OnTabChanged);
  return true;
}

void CProGrpAnalyseDialog::InitList() {
  CSortListCtrl* list = ui_->groupList;
  std::vector<int> fields;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    list->InsertColumn(static_cast<int>(c), CStr(ProGrpAnalyseColumns[c + 1]),
                       kColumns[c].alignment, kColumns[c].width);
    fields.push_back(static_cast<int>(c) + 1);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(3, 4, 0, -1, -1, 1);
  list->SetTintedBkColor();
  list->LoadLayout(kSection, kListPrefix);
  connect(list, &CSortListCtrl::ColumnClicked, this, &CProGrpAnalyseDialog::OnColumnClicked);
  connect(list, &CSortListCtrl::ListClicked, this, [this] { OnListClicked(); });
}

void CProGrpAnalyseDialog::OnTabChanged(int tab) {
  tab_ = tab;
  Recompute();
}

// The figures of the current tab, the list filled, the highlighted group
// selected again.
void CProGrpAnalyseDialog::Recompute() {
  {
    const CWaitCursor wait;
    analysis_ = Compute(set_, tab_);
  }
  ui_->firstPeriodLabel->setText(
      ToQString(CStr("Beobachtungszeitraum BZR1: ") + set_.BZR1.GetText("%d.%m.%Y")));
  ui_->secondPeriodLabel->setText(
      ToQString(CStr("Beobachtungszeitraum BZR2: ") + set_.BZR2.GetText("%d.%m.%Y")));
  ui_->groupList->FillList(analysis_.rows, static_cast<int>(analysis_.rows.size()), -1);
  SelectHighlight();
  for (int period = 0; period < 2; ++period) GetChart(period)->SetRows(&analysis_.rows);
}

void CProGrpAnalyseDialog::SetHighlight(int gruppenNr) {
  highlight_ = gruppenNr < 0 ? -1 : gruppenNr;
  SelectHighlight();
  emit HighlightChanged(highlight_);
}

void CProGrpAnalyseDialog::SelectHighlight() {
  if (highlight_ < 0) {
    ui_->groupList->SelectRows({}, -1);
    return;
  }
  for (std::size_t row = 0; row < analysis_.rows.size(); ++row) {
    if (analysis_.rows[row].gruppenNr == highlight_) {
      const int index = static_cast<int>(row);
      ui_->groupList->SelectRows({index}, index);
      ui_->groupList->scrollTo(ui_->groupList->model()->index(index, 0));
      return;
    }
  }
}

// The group of the marked row becomes the highlight; without one, the
// refusal sign.
void CProGrpAnalyseDialog::OnListClicked() {
  const int mark = ui_->groupList->GetSelectionMark();
  if (mark < 0 || static_cast<std::size_t>(mark) >= analysis_.rows.size()) {
    CRefusalSign::Show(ui_->groupList, QStringLiteral("Bitte zuerst eine Zeile markieren"));
    return;
  }
  highlight_ = analysis_.rows[static_cast<std::size_t>(mark)].gruppenNr;
  emit HighlightChanged(highlight_);
}

void CProGrpAnalyseDialog::OnColumnClicked(int column) {
  ui_->groupList->SortByColumn(column, analysis_.rows, static_cast<int>(analysis_.rows.size()));
}

void CProGrpAnalyseDialog::OnPeriods() {
  CBeobachtungszeitraumDialog dialog(set_, this);
  if (dialog.DoModal() == kIdOk) Recompute();
}

CStr CProGrpAnalyseDialog::Title() const {
  return CStr("Produktgruppenanalyse für ") + ProGrpAnalyseValues()[static_cast<std::size_t>(tab_)];
}

std::string CProGrpAnalyseDialog::TextBytes() const {
  std::string bytes;
  const auto line = [&bytes](const CStr& text) { text_file_save::AppendLine(bytes, text + CStr("\n")); };
  line(Title());
  line(set_.GetPeriodText());
  line(analysis_text::HeaderLine(ProGrpAnalyseColumns));
  int number = 0;
  for (const CProGrpAnalyseRow& row : analysis_.rows) {
    line(analysis_text::RowLine(++number, row, CProGrpAnalyseRow::kFieldCount));
  }
  line(CStr());
  return bytes;
}

void CProGrpAnalyseDialog::OnSaveText() {
  text_file_save::Save(
      this, CStr(kSaveTitle),
      CStr("Die Produktgruppenanalyse konnte nicht ordnungsgemäß gespeichert werden!"),
      [this] { return TextBytes(); });
}

bool CProGrpAnalyseDialog::PrintTable(CPrintDC& dc) const {
  CPrintTable table(CProGrpAnalyseRow::kFieldCount, CStr("Produktgruppenanalyse - Datenliste"));
  for (int field = 1; field <= CProGrpAnalyseRow::kFieldCount; ++field) {
    table.SetColumn(field - 1, CStr(ProGrpAnalyseColumns[field]),
                    field <= 2 ? kAlignLeft : kAlignRight);
  }
  for (const CProGrpAnalyseRow& row : analysis_.rows) {
    for (int field = 1; field <= CProGrpAnalyseRow::kFieldCount; ++field) {
      table.AddCell(field - 1, row.GetFieldText(field));
    }
  }
  return dc.PrintTable(table);
}

bool CProGrpAnalyseDialog::PrintPages(CPrintDC& dc) const {
  for (int period = 0; period < 2; ++period) {
    GetChart(period)->PrintChart(dc.GetSurface(), dc.GetBodyRect());
  }
  return dc.NewPage() && PrintTable(dc);
}

// On landscape paper, like the trend charts: side by side on a portrait page
// the first ring's labels would lie over the second ring's slices.
void CProGrpAnalyseDialog::OnPrint() {
  const CStr title = Title();
  CReportPrintout report{title, title + CStr(" im ") + set_.GetPeriodText(),
                         [this](CPrintDC& dc) { return PrintPages(dc); }};
  PrintReport(report, PaperNeed::Landscape, false, false, this);
}

void CProGrpAnalyseDialog::OnCancel() {
  Platform::GetProfile().WriteInt(kSection, kTabValue, tab_);
  ui_->groupList->SaveLayout(kSection, kListPrefix);
  CBasisDialog::OnCancel();
}
