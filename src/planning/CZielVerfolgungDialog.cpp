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
#include "ui/SpinAccel.h"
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
  BindControls(*ui_);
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

QTabBar* CZielVerfolgungDialog::Tabs() const { return tabs_; }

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
      auto* edit = new QLineEdit(ui_->valueGrid);
      edit->setObjectName(ControlName(kValueIds[kind][static_cast<std::size_t>(column)]));
      edit->setReadOnly(true);
      edit->setAlignment(Qt::AlignRight);
      edit->setMinimumWidth(90);
      grid->addWidget(edit, 3 + kind, 1 + column);
    }
  }
  auto* currency = new QLabel(ui_->valueGrid);
  currency->setObjectName(ControlName(kCurrency));
  grid->addWidget(currency, 3, 7);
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
  QWidget* parent = ui_->valueGrid;
  const std::pair<int, int> controls[] = {{kMonthTolerance, kMonthSpin},
                                          {kPeriodTolerance, kPeriodSpin}};
  for (int group = 0; group < 2; ++group) {
    auto* label = Heading("Toleranz (Planungsqualität) [%]:", parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, 7, 1 + 3 * group, 1, 2);
    auto* box = new QHBoxLayout();
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(ControlName(controls[group].first));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(50);
    auto* spin = new CSpinButtons(Qt::Vertical, parent);
    spin->setObjectName(ControlName(controls[group].second));
    box->addWidget(edit);
    box->addWidget(spin);
    box->addStretch();
    grid->addLayout(box, 7, 3 + 3 * group);
  }
}

bool CZielVerfolgungDialog::OnInitDialog() {
  SetUntintedIds({kMonat, kTageMonat, kZeitraum, kTageZeitraum});
  InitControls();
  CBasisDialog::OnInitDialog();
  ConnectTolerances();
  ShowEntry();
  return true;
}

void CZielVerfolgungDialog::InitControls() {
  SetButtonIcon(this, kCharts, 267);
  SetButtonIcon(this, kHelpButton, 251);
  SetButtonIcon(this, kIdCancel, 233);
  tips_.AddControlTool(kCharts, QStringLiteral("Planungsgrafiken anzeigen"));
  tips_.AddControlTool(kHelpButton, QStringLiteral("Hilfe zur Zielverfolgung"));
  tips_.AddControlTool(kIdCancel, QStringLiteral("Zielverfolgung schließen"));
  for (const CZielVerfolgungRow& row : rows_) Tabs()->addTab(ToQString(row.name));
  Tabs()->setCurrentIndex(rows_.empty() ? -1 : 0);
  Control<QLabel>(kCurrency)->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  SetSpinAccel(this, kMonthSpin, {{0, 1}, {1, 2}});
  SetSpinAccel(this, kPeriodSpin, {{0, 1}, {1, 2}});
  OnClicked(kCharts, [this] { OnShowCharts(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  connect(Tabs(), &QTabBar::currentChanged, this, [this] { ShowEntry(); });
}

void CZielVerfolgungDialog::ConnectTolerances() {
  const std::pair<int, int*> edits[] = {{kMonthTolerance, &monthTolerance_},
                                        {kPeriodTolerance, &periodTolerance_}};
  for (const auto& [id, tolerance] : edits) {
    connect(Control<QLineEdit>(id), &QLineEdit::textEdited, this,
            [this, tolerance = tolerance] { OnToleranceEdited(*tolerance); });
  }
  const std::pair<int, int*> spins[] = {{kMonthSpin, &monthTolerance_},
                                        {kPeriodSpin, &periodTolerance_}};
  for (const auto& [id, tolerance] : spins) {
    connect(Control<CSpinButtons>(id), &CSpinButtons::Stepped, this,
            [this, tolerance = tolerance](int delta) { OnToleranceStepped(*tolerance, delta); });
  }
}

void CZielVerfolgungDialog::DoDataExchange(CDataExchange& dx) {
  DDX_IntEdit(dx, this, kMonthTolerance, monthTolerance_, kToleranceChars);
  DDX_IntEdit(dx, this, kPeriodTolerance, periodTolerance_, kToleranceChars);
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
  const int tab = Tabs()->currentIndex();
  return tab >= 0 && tab < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(tab)]
                                                          : nullptr;
}

void CZielVerfolgungDialog::ShowEntry() {
  if (const CZielVerfolgungRow* row = SelectedRow()) ShowTexts(*row);
  PaintValueEdits();
}

void CZielVerfolgungDialog::ShowTexts(const CZielVerfolgungRow& row) {
  Control<QLineEdit>(kMonat)->setText(ToQString(row.monat.Format("%B %Y")));
  Control<QLineEdit>(kTageMonat)->setText(QString::number(row.tageMonat));
  Control<QLineEdit>(kZeitraum)->setText(
      ToQString(CDateWindow(row.von, row.bis).GetText("%d.%m.%Y")));
  Control<QLineEdit>(kTageZeitraum)->setText(QString::number(row.tageZeitraum));
  for (std::size_t kind = 0; kind < kValueIds.size(); ++kind) {
    const auto& formats = kind == 0 ? kUmsatzFormats : kAnzahlFormats;
    for (int column = 0; column < kValueColumns; ++column) {
      const auto c = static_cast<std::size_t>(column);
      Control<QLineEdit>(kValueIds[kind][c])
          ->setText(ToQString(ValueText(ValueOf(row.kinds[kind], column), formats[c])));
    }
  }
}

// Each value edit's background in the colour of its group's pair of
// shortfall and deviation under the group's tolerance.
void CZielVerfolgungDialog::PaintValueEdits() {
  const CZielVerfolgungRow* row = SelectedRow();
  if (row == nullptr) return;
  for (std::size_t kind = 0; kind < kValueIds.size(); ++kind) {
    const CZielVerfolgungRow::Kind& k = row->kinds[kind];
    const QColor month = ToleranceColour(k.fehlbetrag, k.abweichung, monthTolerance_);
    const QColor period = ToleranceColour(k.fehlbetragSumme, k.abweichungSumme, periodTolerance_);
    for (int column = 0; column < kValueColumns; ++column) {
      auto* edit = Control<QLineEdit>(kValueIds[kind][static_cast<std::size_t>(column)]);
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
