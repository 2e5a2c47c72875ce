#include "CExtraktDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <utility>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "DateConditionCheck.h"
#include "DialogCommand.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui_CExtraktDialog.h"

using namespace criteria_dialogs;

namespace {

constexpr int kRows = CExtraktParam::kConditionCount;
constexpr int kLinks = CExtraktParam::kLinkCount;
constexpr int kLastPriority = kRows - 1;
constexpr int kOperatorCount = 8;

// Control ids of row r and of link r (between rows r and r + 1).
constexpr int kPriority = 2000;  // + r
constexpr int kClear = 2100;     // + r
constexpr int kField = 2200;     // + r
constexpr int kOperator = 2300;  // + r
constexpr int kText = 2400;      // + r
constexpr int kAnd = 3000;       // + 2r
constexpr int kOr = 3001;        // + 2r
constexpr int kReset = 1496;

// Each condition takes two lines of the grid, each link one.
constexpr int kGridLinesPerRow = 3;

QString RowLabel(const char* name, int row, bool colon = true) {
  return QStringLiteral("%1 %2%3").arg(QString::fromUtf8(name)).arg(row + 1).arg(colon ? ":" : "");
}

}  // namespace

CExtraktDialog::CExtraktDialog(const CExtraktParam& params, int kind, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CExtraktDialog>()),
      params_(params),
      kind_(kind) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  Sanitise();
  CreateRows();
  SetHelpTopic(QStringLiteral("/extrahierfunktion.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  OnClicked(kReset, [this] { OnReset(); });
}

CExtraktDialog::~CExtraktDialog() = default;

CExtraktParam CExtraktDialog::DefaultParams() {
  CExtraktParam params;
  for (int r = 0; r < kRows; ++r) params.SetCondition(r, r, 0, 0, CStr());
  for (int r = 0; r < kLinks; ++r) params.SetLink(r, CExtraktParam::kAnd);
  return params;
}

void CExtraktDialog::Sanitise() {
  bool ordered = true;
  for (int r = 0; r < kRows; ++r) {
    const int priority = params_.GetPriority(r);
    const int below = r == 0 ? 0 : params_.GetPriority(r - 1);
    if (priority < below || priority > kLastPriority) ordered = false;
    if (params_.GetField(r) < 0 || params_.GetField(r) >= FieldCount(kind_)) params_.SetField(r, 0);
    if (params_.GetOperator(r) < 0 || params_.GetOperator(r) >= kOperatorCount) {
      params_.SetOperator(r, 0);
    }
  }
  if (!ordered) {
    for (int r = 0; r < kRows; ++r) params_.SetPriority(r, r);
  }
  for (int r = 0; r < kLinks; ++r) {
    const int link = params_.GetLink(r);
    if (link != CExtraktParam::kAnd && link != CExtraktParam::kOr) params_.SetLink(r, CExtraktParam::kAnd);
  }
}

// The rows of conditions and the link boxes between them.
void CExtraktDialog::CreateRows() {
  QGridLayout* grid = ui_->criteriaLayout;
  QWidget* parent = ui_->criteriaGroup;
  const auto add = [&](QWidget* widget, int id, int line, int column) {
    if (id > 0) widget->setObjectName(ControlName(id));
    grid->addWidget(widget, line, column);
    return widget;
  };
  for (int r = 0; r < kRows; ++r) {
    const int line = r * kGridLinesPerRow;
    // The seventh field label has no colon: the dialog has always read so.
    add(new QLabel(RowLabel("Priorität", r), parent), 0, line, 0);
    add(new QLabel(RowLabel("Datenfeld", r, r != 6), parent), 0, line, 2);
    add(new QLabel(RowLabel("Operator", r), parent), 0, line, 3);
    add(new QLabel(RowLabel("Bedingung", r), parent), 0, line, 4);
    add(new QComboBox(parent), kPriority + r, line + 1, 0);
    auto* clear = new QPushButton(QStringLiteral("Leeren"), parent);
    clear->setAutoDefault(false);
    add(clear, kClear + r, line + 1, 1);
    add(new QComboBox(parent), kField + r, line + 1, 2);
    add(new QComboBox(parent), kOperator + r, line + 1, 3);
    add(new QLineEdit(parent), kText + r, line + 1, 4)->setMinimumWidth(220);
    if (r == kLinks) continue;
    auto* links = new QGroupBox(parent);
    auto* row = new QHBoxLayout(links);
    row->setContentsMargins(6, 0, 6, 0);
    for (const auto& [id, text] : {std::pair{kAnd + 2 * r, "UND"}, std::pair{kOr + 2 * r, "ODER"}}) {
      auto* radio = new QRadioButton(QString::fromLatin1(text), links);
      radio->setObjectName(ControlName(id));
      row->addWidget(radio);
    }
    row->addStretch();
    grid->addWidget(links, line + 2, 2, 1, 2);
  }
  grid->setColumnStretch(4, 1);
}

bool CExtraktDialog::OnInitDialog() {
  SetHeadingIcon(this, QStringLiteral("edit-select"));
  const std::vector<CStr> fields = FieldLabels(kind_, 0);
  const auto& operators = GlobalConstants::Get().CompareOperators;
  for (int r = 0; r < kRows; ++r) {
    FillCombo(this, kField + r, fields);
    FillCombo(this, kOperator + r, operators);
    for (int id : {kPriority + r, kField + r, kOperator + r}) {
      connect(Control<QComboBox>(id), &QComboBox::currentIndexChanged, this, [this] { OnChanged(); });
    }
    connect(Control<QLineEdit>(kText + r), &QLineEdit::textChanged, this, [this] { OnChanged(); });
    OnClicked(kClear + r, [this, r] { OnClearRow(r); });
    if (r < kLinks) {
      OnClicked(kAnd + 2 * r, [this] { OnChanged(); });
      OnClicked(kOr + 2 * r, [this] { OnChanged(); });
    }
  }
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

void CExtraktDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  for (int r = 0; r < kRows; ++r) {
    auto* field = Control<QComboBox>(kField + r);
    auto* op = Control<QComboBox>(kOperator + r);
    CStr text = params_.GetReference(r);
    DDX_TextTrim(dx, this, kText + r, text, kMaxTextLength);
    if (dx.failed) return;
    if (dx.save) {
      if (field->currentIndex() >= 0) params_.SetField(r, field->currentIndex());
      if (op->currentIndex() >= 0) params_.SetOperator(r, op->currentIndex());
      params_.SetReference(r, text);
      if (r < kLinks) {
        params_.SetLink(r, Control<QRadioButton>(kOr + 2 * r)->isChecked() ? CExtraktParam::kOr
                                                                           : CExtraktParam::kAnd);
      }
      // A priority combo always shows its row's number, so it is never empty.
      const CStr priority = GetComboText(Control<QComboBox>(kPriority + r), -1);
      if (!priority.IsEmpty()) params_.SetPriority(r, std::atoi(priority.Bytes().c_str()) - 1);
    } else {
      field->setCurrentIndex(params_.GetField(r));
      op->setCurrentIndex(params_.GetOperator(r));
      if (r < kLinks) {
        Control<QRadioButton>(params_.GetLink(r) == CExtraktParam::kOr ? kOr + 2 * r : kAnd + 2 * r)
            ->setChecked(true);
      }
    }
  }
  for (int r = 0; r < kRows; ++r) RebuildPriorityCombo(r);
}

// A row's number lies between those of its neighbours: it joins the group
// above, the group below, or stands between them.
void CExtraktDialog::RebuildPriorityCombo(int row) {
  auto* combo = Control<QComboBox>(kPriority + row);
  const int lo = row == 0 ? 0 : params_.GetPriority(row - 1);
  const int hi = row == kRows - 1 ? kLastPriority : params_.GetPriority(row + 1);
  combo->clear();
  for (int number = lo; number <= hi; ++number) combo->addItem(QString::number(number + 1));
  const int priority = params_.GetPriority(row);
  combo->setCurrentIndex(priority >= lo && priority <= hi ? priority - lo : -1);
}

bool CExtraktDialog::IsRowEmpty(int row) const {
  return params_.GetField(row) == 0 && params_.GetOperator(row) == 0 &&
         params_.GetReference(row).IsEmpty();
}

// Every row is empty or complete, and every "ODER" joins two rows that are set.
bool CExtraktDialog::CanExtract() const {
  for (int r = 0; r < kRows; ++r) {
    if (!IsRowEmpty(r) && (params_.GetField(r) <= 0 || params_.GetOperator(r) <= 0)) return false;
  }
  for (int r = 0; r < kLinks; ++r) {
    if (params_.GetLink(r) == CExtraktParam::kOr && (IsRowEmpty(r) || IsRowEmpty(r + 1))) return false;
  }
  return true;
}

bool CExtraktDialog::DiffersFromDefault() const {
  for (int r = 0; r < kRows; ++r) {
    if (!IsRowEmpty(r) || params_.GetPriority(r) != r) return true;
  }
  for (int r = 0; r < kLinks; ++r) {
    if (params_.GetLink(r) == CExtraktParam::kOr) return true;
  }
  return false;
}

void CExtraktDialog::ApplyRules() {
  for (int r = 0; r < kRows; ++r) Control<QPushButton>(kClear + r)->setEnabled(!IsRowEmpty(r));
  Control<QPushButton>(kIdOk)->setEnabled(CanExtract());
  Control<QPushButton>(kReset)->setEnabled(DiffersFromDefault());
}

void CExtraktDialog::OnChanged() {
  if (exchanging_) return;
  UpdateData(true);
  ApplyRules();
}

// The row's group and its links stay.
void CExtraktDialog::OnClearRow(int row) {
  params_.SetField(row, 0);
  params_.SetOperator(row, 0);
  params_.SetReference(row, CStr());
  UpdateData(false);
  ApplyRules();
}

void CExtraktDialog::OnReset() {
  params_ = DefaultParams();
  UpdateData(false);
  ApplyRules();
}

// The first row whose date cannot be read is refused.
bool CExtraktDialog::AcceptDateConditions() {
  for (int r = 0; r < kRows; ++r) {
    if (!AcceptDateCondition(this, Control<QLineEdit>(kText + r), kind_, params_.GetField(r))) {
      return false;
    }
  }
  return true;
}

// Enter reaches this also while "Ok" is disabled.
void CExtraktDialog::OnOK() {
  if (!UpdateData(true) || !CanExtract() || !AcceptDateConditions()) return;
  done(QDialog::Accepted);
}

bool CExtraktDialog::Run(CPelkDoc& doc, QWidget* parent) {
  const int kind = doc.ListKind;
  CListState& list = doc.Lists[kind];
  return RunDialogCommand<CExtraktDialog>(
      [&doc, &list, kind](const CExtraktDialog& dialog) {
        list.ExtraktParam = dialog.GetExtraktParam();
        CListState::SaveSetting(kind, list.ExtraktParam);
        doc.ShowList(kind, CPelkDoc::kModeExtract, false);
      },
      list.ExtraktParam, kind, parent);
}
