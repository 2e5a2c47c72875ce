#include "CPerformanceDialog.h"

#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <string>

#include "CTrendGrafikDialog.h"
#include "PerformanceTables.h"
#include "app/TextFileSave.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CPrintDC.h"
#include "ui/CReportPrintout.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CPerformanceDialog.h"

namespace {

constexpr const char* kTitle = "Performance Indikatoren";
constexpr const char* kSection = "PfrmDlg";
constexpr const char* kSaveTitle = "Performance Indikatoren als Textdatei speichern ...";

struct ColumnDef {
  Qt::Alignment alignment;
  int width;
};

// Column c shows field c + 1 under PerformanceColumns[c + 1].
constexpr std::array<ColumnDef, CPerformanceRow::kFieldCount> kColumns = {{
    {Qt::AlignLeft, 50},
    {Qt::AlignLeft, 56},
    {Qt::AlignHCenter, 50},
    {Qt::AlignHCenter, 42},
    {Qt::AlignHCenter, 51},
    {Qt::AlignRight, 68},
    {Qt::AlignRight, 67},
    {Qt::AlignRight, 65},
    {Qt::AlignRight, 96},
    {Qt::AlignHCenter, 52},
    {Qt::AlignRight, 70},
    {Qt::AlignRight, 70},
    {Qt::AlignRight, 90},
    {Qt::AlignRight, 105},
}};

// "PerfList[0]" for the yearly list, "PerfList[1]" for the monthly one.
std::string PrefixOf(int table) { return "PerfList[" + std::to_string(table) + "]"; }

CStr CaptionOf(const char* basis) {
  return CStr("Performance Indikatoren auf ") + CStr(basis) + CStr(" in ") +
         GlobalConstants::Get().CurrencySuffix + CStr(":");
}

}  // namespace

CPerformanceDialog::CPerformanceDialog(const CDatabaseSet& set, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CPerformanceDialog>()) {
  {
    const CWaitCursor wait;
    PerformanceTables tables = BuildPerformanceTables(set);
    rows_[0] = std::move(tables.yearly);
    rows_[1] = std::move(tables.monthly);
  }
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/performanceindikatoren.htm"));
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->trendButton, [this] { OnTrend(); });
  OnClicked(ui_->saveTextButton, [this] { OnSaveText(); });
  OnClicked(ui_->printButton, [this] { OnPrint(); });
}

CPerformanceDialog::~CPerformanceDialog() = default;

CSortListCtrl* CPerformanceDialog::List(int table) const {
  return table == 0 ? ui_->yearList : ui_->monthList;
}

const std::vector<CPerformanceRow>& CPerformanceDialog::GetRows(int table) const {
  return rows_[table == 0 ? 0 : 1];
}

PerformanceView CPerformanceDialog::GetView() const {
  PerformanceView view;
  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    view.captions[i] = captions_[i];
    view.rows[i] = &rows_[i];
    view.selected[i] = List(t)->GetSelectedRows();
  }
  return view;
}

bool CPerformanceDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetButtonIcon(ui_->saveTextButton, 272);
  SetButtonIcon(ui_->printButton, 240);
  SetButtonIcon(ui_->helpButton, 251);
  SetButtonIcon(ui_->cancelButton, 233);
  ui_->headingIcon->setPixmap(QIcon::fromTheme(QStringLiteral("office-chart-line")).pixmap(32));
  tips_.AddControlTool(ui_->trendButton, QStringLiteral("Trendgrafiken anzeigen"));
  tips_.AddControlTool(ui_->saveTextButton, QStringLiteral("Performance Indikatoren als Textdatei speichern"));
  tips_.AddControlTool(ui_->printButton, QStringLiteral("Performance Indikatoren drucken"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zu Performance Indikatoren"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Performance Indikatoren schließen"));

  captions_[0] = CaptionOf("Jahresbasis");
  captions_[1] = CaptionOf("Monatsbasis");
  ui_->yearBox->setTitle(ToQString(captions_[0]));
  ui_->monthBox->setTitle(ToQString(captions_[1]));
  InitList(List(0), 0);
  InitList(List(1), 1);
  return true;
}

void CPerformanceDialog::InitList(CSortListCtrl* list, int table) {
  std::vector<int> fields;
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    list->InsertColumn(static_cast<int>(c), CStr(PerformanceColumns[c + 1]),
                       kColumns[c].alignment, kColumns[c].width);
    fields.push_back(static_cast<int>(c) + 1);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(2, 0, 0, -1, 1, 1);
  list->SetTintedBkColor();
  list->LoadLayout(kSection, PrefixOf(table));
  std::vector<CPerformanceRow>& rows = rows_[static_cast<std::size_t>(table)];
  list->FillList(rows, static_cast<int>(rows.size()), -1);
  connect(list, &CSortListCtrl::ColumnClicked, this,
          [this, table](int column) { OnColumnClicked(table, column); });
}

void CPerformanceDialog::OnColumnClicked(int table, int column) {
  std::vector<CPerformanceRow>& rows = rows_[static_cast<std::size_t>(table)];
  List(table)->SortByColumn(column, rows, static_cast<int>(rows.size()));
}

// The trend charts of the monthly rows.
void CPerformanceDialog::OnTrend() {
  CTrendGrafikDialog dialog(rows_[1], this);
  dialog.DoModal();
}

void CPerformanceDialog::OnSaveText() {
  text_file_save::Save(
      this, CStr(kSaveTitle),
      CStr("Die Performance Indikatoren konnten nicht ordnungsgemäß gespeichert werden!"),
      [this] { return PerformanceTextBytes(GetView()); });
}

void CPerformanceDialog::OnPrint() {
  const PerformanceView view = GetView();
  const bool selected = !view.selected[0].empty() || !view.selected[1].empty();
  CReportPrintout report{CStr(kTitle), CStr(kTitle),
                         [&view](CPrintDC& dc) { return PrintPerformanceTables(dc, view); }};
  PrintReport(report, PaperNeed::Landscape, selected, false, this);
}

void CPerformanceDialog::OnCancel() {
  for (int t = 0; t < 2; ++t) List(t)->SaveLayout(kSection, PrefixOf(t));
  CBasisDialog::OnCancel();
}
