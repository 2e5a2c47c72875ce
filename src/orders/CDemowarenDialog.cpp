#include "CDemowarenDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "DemoStockRules.h"
#include "ListButtonOf.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "ui/CSortListCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/CTipCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui_CDemowarenDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "DemoDlg";
constexpr const char* kPrefix = "DatList";
constexpr int kTypeAheadColumn = 3;
constexpr int kOrderNumberField = 1;

struct ColumnDef {
  const char* title;  // UTF-8
  Qt::Alignment alignment;
  int width;
  int field;
};

// The value column's title gets the currency suffix.
const ColumnDef kColumns[] = {
    {"Best.Nr.", Qt::AlignLeft, 51, 1},
    {"Einh.", Qt::AlignRight, 49, 12},
    {"Wert ", Qt::AlignRight, 61, 13},
    {"Artikelbezeichnung *", Qt::AlignLeft, 190, 2},
    {"Inhalt", Qt::AlignLeft, 72, 3},
    {"Produktstatus", Qt::AlignLeft, 96, 4},
    {"Grp.Nr.", Qt::AlignLeft, 47, 5},
    {"Produktgruppenbez.", Qt::AlignLeft, 125, 6}};
constexpr int kValueColumn = 2;

// The keys the dialog books by, as Qt codes them.
constexpr StepKeyCodes kStepKeys{Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Delete};

Prompts& Ask() { return Platform::GetPrompts(); }

}  // namespace

CDemowarenDialog::CDemowarenDialog(CDatabaseSet& set, int statusMask, const CStr& bestellNr,
                                   QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CDemowarenDialog>()),
      tips_(std::make_unique<CTipCtrl>()),
      set_(set),
      rows_(demo_stock_rules::ListedRows(set, statusMask)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/demowarenbestand.htm"));
  SetOkHandlerNoOp();
  preselected_ = demo_stock_rules::FindOrderNumber(rows_, bestellNr);
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->bookInButton, [this] { BookStep(kUnitStep); });
  OnClicked(ui_->bookOutButton, [this] { BookStep(-kUnitStep); });
  OnClicked(ui_->zeroStockButton, [this] { OnZeroStock(); });
  OnClicked(ui_->saveButton, [this] { OnSave(); });
}

CDemowarenDialog::~CDemowarenDialog() { qApp->removeEventFilter(this); }

CSortListCtrl* CDemowarenDialog::List() const { return ui_->productList; }

bool CDemowarenDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetUntinted({ui_->totalUnitsEdit, ui_->totalValueEdit});
  SetButtonIcon(ui_->bookInButton, 237);
  SetButtonIcon(ui_->bookOutButton, 234);
  SetButtonIcon(ui_->helpButton, 251);
  SetButtonIcon(ui_->saveButton, 271);
  SetButtonIcon(ui_->cancelButton, 233);
  SetupTips();
  // The spin's step in hundredths by the seconds it has been held.
  ui_->stepSpin->SetAccel({{0, 1}, {1, 5}, {2, 10}, {3, 25}, {4, 50}, {5, 100}});
  ui_->valueCurrencyLabel->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  InsertColumns();
  List()->LoadLayout(kSection, kPrefix);
  List()->FillList(rows_, static_cast<int>(rows_.size()), preselected_);
  connect(List(), &CSortListCtrl::ItemChanged, this, [this] { UpdateButtons(); });
  connect(List(), &CSortListCtrl::ListClicked, this, &CDemowarenDialog::OnListClicked);
  connect(List(), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List()->SortByColumn(column, rows_, static_cast<int>(rows_.size()));
  });
  connect(ui_->stepSpin, &CSpinButtons::Stepped, this, [this](int delta) { BookStep(delta); });
  qApp->installEventFilter(this);
  UpdateTotals();
  UpdateButtons();
  return true;
}

void CDemowarenDialog::InsertColumns() {
  CSortListCtrl* list = List();
  std::vector<int> fields;
  for (const ColumnDef& column : kColumns) {
    CStr title(column.title);
    if (list->GetColumnCount() == kValueColumn) title += GlobalConstants::Get().CurrencySuffix;
    list->InsertColumn(list->GetColumnCount(), title, column.alignment, column.width);
    fields.push_back(column.field);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(kOrderNumberField, 0, 0, 1, 1, 1);
  list->SetTypeAheadColumn(kTypeAheadColumn);
  list->SetSingleSelection(false);
}

void CDemowarenDialog::SetupTips() {
  tips_->AddControlTool(ui_->bookInButton, QStringLiteral("Waren einbuchen  [Taste +]"));
  tips_->AddControlTool(ui_->bookOutButton, QStringLiteral("Waren ausbuchen  [Taste -]"));
  tips_->AddControlTool(ui_->stepSpin, QStringLiteral("Bestand präzise korrigieren"));
  tips_->AddControlTool(ui_->zeroStockButton, QStringLiteral("Bestand auf Null setzen  [Taste Entf]"));
  tips_->AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zum Demowarendialog"));
  tips_->AddControlTool(ui_->saveButton, QStringLiteral("Demowarenbestand speichern"));
  tips_->AddControlTool(ui_->cancelButton, QStringLiteral("Demowarendialog schließen"));
}

void CDemowarenDialog::OnListClicked(Qt::MouseButton button, bool doubleClick) {
  const std::optional<DemoStockStep> step = demo_stock_rules::ClickStep(
      ListButtonOf(button), doubleClick, clickModifiers_.testFlag(Qt::ControlModifier));
  if (!step) {
    UpdateButtons();
    return;
  }
  TakeStep(*step);
}

void CDemowarenDialog::TakeStep(DemoStockStep step) {
  if (step == DemoStockStep::kZero) {
    OnZeroStock();
  } else {
    BookStep(demo_stock_rules::StepHundredths(step));
  }
}

void CDemowarenDialog::BookStep(int step) {
  const std::vector<int> selected = List()->GetSelectedRows();
  if (!demo_stock_rules::CanStep(selected)) {
    CRefusalSign::Show(List(), QStringLiteral("Bitte zuerst ein Produkt markieren"));
    return;
  }
  demo_stock_rules::BookStep(rows_, selected, step);
  Repaint();
  UpdateTotals();
  UpdateButtons();
}

void CDemowarenDialog::OnZeroStock() {
  const std::vector<int> selected = List()->GetSelectedRows();
  if (!demo_stock_rules::CanZero(rows_, selected)) {
    CRefusalSign::Show(List(), QStringLiteral("Kein markiertes Produkt hat Demobestand"));
    return;
  }
  demo_stock_rules::ZeroStock(rows_, selected);
  Repaint();
  UpdateTotals();
  UpdateButtons();
}

void CDemowarenDialog::UpdateButtons() {
  const std::vector<int> selected = List()->GetSelectedRows();
  const bool any = demo_stock_rules::CanStep(selected);
  for (QWidget* control : {static_cast<QWidget*>(ui_->stepSpin), static_cast<QWidget*>(ui_->bookInButton),
                           static_cast<QWidget*>(ui_->bookOutButton)}) {
    control->setEnabled(any);
  }
  ui_->zeroStockButton->setEnabled(demo_stock_rules::CanZero(rows_, selected));
}

void CDemowarenDialog::UpdateTotals() {
  const DemoStockTotals totals = demo_stock_rules::Totals(rows_);
  ui_->totalUnitsEdit->setText(ToQString(FormatNumber(totals.units, "%.2f")));
  ui_->totalValueEdit->setText(ToQString(FormatNumber(totals.value, "%.2f")));
  ui_->saveButton->setEnabled(totals.changed);
  List()->setFocus();
}

void CDemowarenDialog::OnSave() {
  if (!Ask().AskYesNo(CStr("Möchten Sie den geänderten Demowarenbestand jetzt speichern?"),
                      CStr("Demowarenbestand speichern ..."))) {
    return;
  }
  // A refused save put the old stock back into the database: nothing saved.
  if (demo_stock_rules::Save(set_, rows_)) saved_ = true;
  UpdateTotals();
}

void CDemowarenDialog::OnCancel() {
  if (demo_stock_rules::Totals(rows_).changed &&
      Ask().Ask(
          CStr("Wenn Sie den Demowarendialog schließen, gehen alle nicht gespeicherten Daten "
               "verloren!\n\nWählen Sie \"Ok\" um den Demowarendialog jetzt zu schließen ohne "
               "die Daten zu speichern.\nWählen Sie \"Abbrechen\" um zum Demowarendialog "
               "zurückzukehren."),
          CStr("Demowarendialog schließen ..."), PromptIcon::Warning,
          PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  List()->SaveLayout(kSection, kPrefix);
  done(QDialog::Rejected);
}

bool CDemowarenDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick) || !IsOwnOpenWidget(watched)) {
    return CBasisDialog::eventFilter(watched, event);
  }
  if (type == QEvent::MouseButtonDblClick) {
    // The list reports the double click after its own handling; Ctrl counts
    // as it was at the click.
    clickModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  return HandleKey(key->key(), key->text(),
                   key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier));
}

bool CDemowarenDialog::IsOwnOpenWidget(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && isVisible() && (widget == this || isAncestorOf(widget)) &&
         QApplication::activeModalWidget() == this;
}

bool CDemowarenDialog::HandleKey(int key, const QString& text, bool ctrlOrAlt) {
  const std::optional<DemoStockStep> step =
      demo_stock_rules::KeyStep(key, text.toStdString(), ctrlOrAlt, kStepKeys);
  if (step) TakeStep(*step);
  return step.has_value();
}

void CDemowarenDialog::Repaint() { List()->viewport()->update(); }
