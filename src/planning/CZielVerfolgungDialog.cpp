#include "CZielVerfolgungDialog.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <string_view>

#include "CPlanGrafikDialog.h"
#include "ZielVerfolgungRules.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/GlobalConstants.h"
#include "ui/CSpinButtons.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui_CZielVerfolgungDialog.h"

namespace {

constexpr const char* kSection = "ZielVerfolg";
constexpr int kToleranceChars = 2;

// The colour a figure's level shows in.
QColor LevelColour(ToleranceLevel level) {
  switch (level) {
    case ToleranceLevel::kRed:
      return {200, 0, 0};
    case ToleranceLevel::kYellow:
      return {255, 255, 0};
    case ToleranceLevel::kGreen:
      break;
  }
  return {0, 200, 0};
}

// The colour of a figure from its shortfall and deviation under the tolerance.
QColor ToleranceColour(double shortfall, double deviation, int tolerance) {
  return LevelColour(ziel_verfolgung_rules::LevelOf(shortfall, deviation, tolerance));
}

// A stored tolerance as the two-character edit can show it, else the default.
int StoredTolerance(const char* name, int defaultValue) {
  const int value = Platform::GetProfile().GetInt(kSection, name, defaultValue);
  return value >= -9 && value <= 99 ? value : defaultValue;
}

// The formats of the six value columns: turnover, and the three counts.
constexpr std::array<const char*, 6> kUmsatzFormats{"%.2f", "%+.2f", "%+.2f",
                                                    "%.2f", "%+.2f", "%+.2f"};
constexpr std::array<const char*, 6> kAnzahlFormats{"%.1f", "%+.1f", "%+d",
                                                    "%.1f", "%+.1f", "%+d"};

double ValueOf(const CZielVerfolgungRow::Kind& kind, int column) {
  const double values[] = {kind.planWert,  kind.fehlbetrag,      kind.differenz,
                           kind.planSumme, kind.fehlbetragSumme, kind.differenzSumme};
  return values[column];
}

CStr ValueText(double value, const char* format) {
  if (std::string_view(format).ends_with('d')) return CStr::CStr_FromInt(static_cast<int>(value), format);
  return CStr::CStr_FromDouble(value, format);
}

// The object names of the value edits: the kind, then the column, then
// "Edit" ("revenueMonthPlanEdit").
constexpr std::array<const char*, CZielPlan::kKindCount> kKindNames{"revenue", "appointments",
                                                                    "newCustomers", "partners"};
constexpr std::array<const char*, CZielVerfolgungDialog::kValueColumns> kColumnNames{
    "MonthPlan", "MonthShortfall", "MonthDifference", "PeriodPlan", "PeriodShortfall",
    "PeriodDifference"};

QString ValueEditName(std::size_t kind, std::size_t column) {
  return QString::fromLatin1(kKindNames[kind]) + QString::fromLatin1(kColumnNames[column]) +
         QStringLiteral("Edit");
}

QLabel* Heading(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  return label;
}

}  // namespace

CZielVerfolgungDialog::CZielVerfolgungDialog(const CDatabaseSet& set, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CZielVerfolgungDialog>()),
      set_(set),
      tips_(this) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/zielverfolgung.htm"));
  SetOkHandlerNoOp();
  CreateValueGrid();
  CWaitCursor wait;
  rows_ = CZielVerfolgungRow::BuildAll(set.ZielPlaene, CDatum::GetToday(true));
  monthTolerance_ = StoredTolerance("MonTol", 10);
  periodTolerance_ = StoredTolerance("SumTol", 5);
}

CZielVerfolgungDialog::~CZielVerfolgungDialog() = default;

// The table of value edits under their two-line headings, a row per kind.
void CZielVerfolgungDialog::CreateValueGrid() {
  auto* grid = new QGridLayout(ui_->valueGrid);
  grid->setContentsMargins(0, 0, 0, 0);
  AddHeadings(grid);
  const char* labels[] = {"Umsatz:", "Termine:", "Neu-\nkunden:", "Geschäfts-\npartner:"};
  for (int kind = 0; kind < 4; ++kind) {
    QLabel* label = Heading(labels[kind], ui_->valueGrid);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, 3 + kind, 0);
    for (int column = 0; column < kValueColumns; ++column) {
      const auto k = static_cast<std::size_t>(kind);
      const auto c = static_cast<std::size_t>(column);
      auto* edit = new QLineEdit(ui_->valueGrid);
      edit->setObjectName(ValueEditName(k, c));
      edit->setReadOnly(true);
      edit->setAlignment(Qt::AlignRight);
      edit->setMinimumWidth(90);
      grid->addWidget(edit, 3 + kind, 1 + column);
      valueEdits_[k][c] = edit;
    }
  }
  currencyLabel_ = new QLabel(ui_->valueGrid);
  currencyLabel_->setObjectName(QStringLiteral("currencyLabel"));
  grid->addWidget(currencyLabel_, 3, 7);
  AddToleranceRow(grid);
}

void CZielVerfolgungDialog::AddHeadings(QGridLayout* grid) {
  QWidget* parent = ui_->valueGrid;
  auto* month = new QLabel(QStringLiteral("Planungsmonat:"), parent);
  auto* period = new QLabel(QStringLiteral("Zeitraum des Zielplans:"), parent);
  grid->addWidget(month, 0, 1, 1, 3, Qt::AlignHCenter);
  grid->addWidget(period, 0, 4, 1, 3, Qt::AlignHCenter);
  const char* first[] = {"Interpolierter", "Aktueller", "Fehlbetrag auf"};
  const char* second[] = {"Planwert:", "Fehlbetrag:", "Monatsplanung:",
                          "Planwert:", "Fehlbetrag:", "Zielsetzung:"};
  for (int column = 0; column < kValueColumns; ++column) {
    grid->addWidget(Heading(first[column % 3], parent), 1, 1 + column);
    grid->addWidget(Heading(second[column], parent), 2, 1 + column);
  }
}

void CZielVerfolgungDialog::AddToleranceRow(QGridLayout* grid) {
  monthToleranceControls_ = AddTolerance(grid, 0, "monthTolerance");
  periodToleranceControls_ = AddTolerance(grid, 1, "periodTolerance");
}

// The tolerance of the group's three columns: its label, its edit
// ("<name>Edit") and its spin buttons ("<name>Spin").
CZielVerfolgungDialog::ToleranceControls CZielVerfolgungDialog::AddTolerance(QGridLayout* grid,
                                                                            int group,
                                                                            const char* name) {
  QWidget* parent = ui_->valueGrid;
  auto* label = Heading("Toleranz (Planungsqualität) [%]:", parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(label, 7, 1 + 3 * group, 1, 2);
  auto* box = new QHBoxLayout();
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("Edit"));
  edit->setAlignment(Qt::AlignRight);
  edit->setMaximumWidth(50);
  auto* spin = new CSpinButtons(Qt::Vertical, parent);
  spin->setObjectName(QString::fromLatin1(name) + QStringLiteral("Spin"));
  box->addWidget(edit);
  box->addWidget(spin);
  box->addStretch();
  grid->addLayout(box, 7, 3 + 3 * group);
  return {edit, spin};
}

bool CZielVerfolgungDialog::OnInitDialog() {
  SetUntinted({ui_->monthEdit, ui_->monthDaysEdit, ui_->periodEdit, ui_->periodDaysEdit});
  InitControls();
  CBasisDialog::OnInitDialog();
  ConnectTolerances();
  ShowEntry();
  return true;
}

void CZielVerfolgungDialog::InitControls() {
  SetButtonIcon(ui_->chartsButton, 267);
  SetButtonIcon(ui_->helpButton, 251);
  SetButtonIcon(ui_->cancelButton, 233);
  tips_.AddControlTool(ui_->chartsButton, QStringLiteral("Planungsgrafiken anzeigen"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zur Zielverfolgung"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Zielverfolgung schließen"));
  for (const CZielVerfolgungRow& row : rows_) ui_->planTabs->addTab(ToQString(row.name));
  ui_->planTabs->setCurrentIndex(rows_.empty() ? -1 : 0);
  currencyLabel_->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  monthToleranceControls_.spin->SetAccel({{0, 1}, {1, 2}});
  periodToleranceControls_.spin->SetAccel({{0, 1}, {1, 2}});
  OnClicked(ui_->chartsButton, [this] { OnShowCharts(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  connect(ui_->planTabs, &QTabBar::currentChanged, this, [this] { ShowEntry(); });
}

void CZielVerfolgungDialog::ConnectTolerances() {
  const std::pair<ToleranceControls, int*> groups[] = {
      {monthToleranceControls_, &monthTolerance_}, {periodToleranceControls_, &periodTolerance_}};
  for (const auto& [controls, tolerance] : groups) {
    connect(controls.edit, &QLineEdit::textEdited, this,
            [this, tolerance = tolerance] { OnToleranceEdited(*tolerance); });
    connect(controls.spin, &CSpinButtons::Stepped, this,
            [this, tolerance = tolerance](int delta) { OnToleranceStepped(*tolerance, delta); });
  }
}

void CZielVerfolgungDialog::DoDataExchange(CDataExchange& dx) {
  DDX_IntEdit(dx, monthToleranceControls_.edit, monthTolerance_, kToleranceChars);
  DDX_IntEdit(dx, periodToleranceControls_.edit, periodTolerance_, kToleranceChars);
}

void CZielVerfolgungDialog::OnToleranceEdited(int& tolerance) {
  UpdateData(true);
  tolerance = ziel_verfolgung_rules::ClampTolerance(tolerance);
  UpdateData(false);
  ShowEntry();
}

void CZielVerfolgungDialog::OnToleranceStepped(int& tolerance, int delta) {
  tolerance = ziel_verfolgung_rules::ClampTolerance(tolerance + delta);
  UpdateData(false);
  ShowEntry();
}

const CZielVerfolgungRow* CZielVerfolgungDialog::SelectedRow() const {
  const int tab = ui_->planTabs->currentIndex();
  return tab >= 0 && tab < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(tab)]
                                                          : nullptr;
}

void CZielVerfolgungDialog::ShowEntry() {
  if (const CZielVerfolgungRow* row = SelectedRow()) ShowTexts(*row);
  PaintValueEdits();
}

void CZielVerfolgungDialog::ShowTexts(const CZielVerfolgungRow& row) {
  ui_->monthEdit->setText(ToQString(row.monat.Format("%B %Y")));
  ui_->monthDaysEdit->setText(QString::number(row.tageMonat));
  ui_->periodEdit->setText(ToQString(CDateWindow(row.von, row.bis).GetText("%d.%m.%Y")));
  ui_->periodDaysEdit->setText(QString::number(row.tageZeitraum));
  for (std::size_t kind = 0; kind < valueEdits_.size(); ++kind) {
    const auto& formats = kind == 0 ? kUmsatzFormats : kAnzahlFormats;
    for (int column = 0; column < kValueColumns; ++column) {
      const auto c = static_cast<std::size_t>(column);
      valueEdits_[kind][c]->setText(
          ToQString(ValueText(ValueOf(row.kinds[kind], column), formats[c])));
    }
  }
}

// Each value edit's background in the colour of its group's pair of
// shortfall and deviation under the group's tolerance.
void CZielVerfolgungDialog::PaintValueEdits() {
  const CZielVerfolgungRow* row = SelectedRow();
  if (row == nullptr) return;
  for (std::size_t kind = 0; kind < valueEdits_.size(); ++kind) {
    const CZielVerfolgungRow::Kind& k = row->kinds[kind];
    const QColor month = ToleranceColour(k.fehlbetrag, k.abweichung, monthTolerance_);
    const QColor period = ToleranceColour(k.fehlbetragSumme, k.abweichungSumme, periodTolerance_);
    for (int column = 0; column < kValueColumns; ++column) {
      QLineEdit* edit = valueEdits_[kind][static_cast<std::size_t>(column)];
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Base, column < 3 ? month : period);
      edit->setPalette(palette);
    }
  }
}

// The dialog base tints the read-only edits when it shows; the value edits
// take their colours again.
void CZielVerfolgungDialog::showEvent(QShowEvent* event) {
  CBasisDialog::showEvent(event);
  PaintValueEdits();
}

void CZielVerfolgungDialog::OnShowCharts() {
  const CZielVerfolgungRow* row = SelectedRow();
  if (row == nullptr) return;
  CPlanGrafikDialog charts(set_, row->name, 0, this);
  charts.DoModal();
}

void CZielVerfolgungDialog::OnCancel() {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kSection, "MonTol", monthTolerance_);
  profile.WriteInt(kSection, "SumTol", periodTolerance_);
  CBasisDialog::OnCancel();
}
