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


// Each condition takes two lines of the grid, each link one.
constexpr int kGridLinesPerRow = 3;

QString RowLabel(const char* name, int row, bool colon = true) {
  return QStringLiteral("%1 %2%3").arg(QString::fromUtf8(name)).arg(row + 1).arg(colon ? ":" : "");
}

// A control of row or link r: the role name followed by r ("fieldCombo3").
template <typename W>
W* Named(W* widget, const char* role, int r) {
  widget->setObjectName(QString::fromLatin1(role) + QString::number(r));
  return widget;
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
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->resetButton, [this] { OnReset(); });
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
  for (int r = 0; r < kRows; ++r) {
    const int line = r * kGridLinesPerRow;
    CreateRowLabels(r, line);
    CreateRowControls(r, line + 1);
    if (r < kLinks) CreateLink(r, line + 2);
  }
  ui_->criteriaLayout->setColumnStretch(4, 1);
}

// The labels above the controls of row r (none above its clear button).
void CExtraktDialog::CreateRowLabels(int r, int line) {
  QGridLayout* grid = ui_->criteriaLayout;
  QWidget* parent = ui_->criteriaBox;
  const auto add = [&](const char* text, bool colon, const char* role, int column) {
    grid->addWidget(Named(new QLabel(RowLabel(text, r, colon), parent), role, r), line, column);
  };
  add("Priorität", true, "priorityLabel", 0);
  // The seventh field label has no colon: the dialog has always read so.
  add("Datenfeld", r != 6, "fieldLabel", 2);
  add("Operator", true, "operatorLabel", 3);
  add("Bedingung", true, "conditionLabel", 4);
}

void CExtraktDialog::CreateRowControls(int r, int line) {
  QWidget* parent = ui_->criteriaBox;
  RowControls& row = rows_[static_cast<std::size_t>(r)];
  row.priority = Named(new QComboBox(parent), "priorityCombo", r);
  row.clear = Named(new QPushButton(QStringLiteral("Leeren"), parent), "clearButton", r);
  row.clear->setAutoDefault(false);
  row.field = Named(new QComboBox(parent), "fieldCombo", r);
  row.op = Named(new QComboBox(parent), "operatorCombo", r);
  row.text = Named(new QLineEdit(parent), "conditionEdit", r);
  row.text->setMinimumWidth(220);
  const std::array<QWidget*, 5> cells = {row.priority, row.clear, row.field, row.op, row.text};
  for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
    ui_->criteriaLayout->addWidget(cells[static_cast<std::size_t>(column)], line, column);
  }
}

// The box with "UND" and "ODER" below condition row r.
void CExtraktDialog::CreateLink(int r, int line) {
  auto* box = Named(new QGroupBox(ui_->criteriaBox), "linkBox", r);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(6, 0, 6, 0);
  LinkControls& link = links_[static_cast<std::size_t>(r)];
  link.andRadio = Named(new QRadioButton(QStringLiteral("UND"), box), "andRadio", r);
  link.orRadio = Named(new QRadioButton(QStringLiteral("ODER"), box), "orRadio", r);
  row->addWidget(link.andRadio);
  row->addWidget(link.orRadio);
  row->addStretch();
  ui_->criteriaLayout->addWidget(box, line, 2, 1, 2);
}

bool CExtraktDialog::OnInitDialog() {
  SetHeadingIcon(HeadingIcon(), QStringLiteral("edit-select"));
  const std::vector<CStr> fields = FieldLabels(kind_, 0);
  const auto& operators = GlobalConstants::Get().CompareOperators;
  for (int r = 0; r < kRows; ++r) {
    const RowControls& row = RowOf(r);
    FillCombo(row.field, fields);
    FillCombo(row.op, operators);
    for (QComboBox* combo : {row.priority, row.field, row.op}) {
      connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnChanged(); });
    }
    connect(row.text, &QLineEdit::textChanged, this, [this] { OnChanged(); });
    OnClicked(row.clear, [this, r] { OnClearRow(r); });
  }
  for (const LinkControls& link : links_) {
    OnClicked(link.andRadio, [this] { OnChanged(); });
    OnClicked(link.orRadio, [this] { OnChanged(); });
  }
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

void CExtraktDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  for (int r = 0; r < kRows; ++r) {
    const RowControls& row = RowOf(r);
    QComboBox* field = row.field;
    QComboBox* op = row.op;
    CStr text = params_.GetReference(r);
    DDX_TextTrim(dx, row.text, text, kMaxTextLength);
    if (dx.failed) return;
    if (dx.save) {
      if (field->currentIndex() >= 0) params_.SetField(r, field->currentIndex());
      if (op->currentIndex() >= 0) params_.SetOperator(r, op->currentIndex());
      params_.SetReference(r, text);
      if (r < kLinks) {
        params_.SetLink(r, LinkOf(r).orRadio->isChecked() ? CExtraktParam::kOr
                                                          : CExtraktParam::kAnd);
      }
      // A priority combo always shows its row's number, so it is never empty.
      const CStr priority = GetComboText(row.priority, -1);
      if (!priority.IsEmpty()) params_.SetPriority(r, std::atoi(priority.Bytes().c_str()) - 1);
    } else {
      field->setCurrentIndex(params_.GetField(r));
      op->setCurrentIndex(params_.GetOperator(r));
      if (r < kLinks) {
        const LinkControls& link = LinkOf(r);
        (params_.GetLink(r) == CExtraktParam::kOr ? link.orRadio : link.andRadio)->setChecked(true);
      }
    }
  }
  for (int r = 0; r < kRows; ++r) RebuildPriorityCombo(r);
}

// A row's number lies between those of its neighbours: it joins the group
// above, the group below, or stands between them.
void CExtraktDialog::RebuildPriorityCombo(int row) {
  QComboBox* combo = RowOf(row).priority;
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
  for (int r = 0; r < kRows; ++r) RowOf(r).clear->setEnabled(!IsRowEmpty(r));
  ui_->okButton->setEnabled(CanExtract());
  ui_->resetButton->setEnabled(DiffersFromDefault());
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
    if (!AcceptDateCondition(this, RowOf(r).text, kind_, params_.GetField(r))) {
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
