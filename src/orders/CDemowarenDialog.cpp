#include "CDemowarenDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "DemoStockSteps.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "ui/CSortListCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/CTipCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui/SpinAccel.h"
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

Prompts& Ask() { return Platform::GetPrompts(); }

// The index of the product with the order number in copies ordered by order
// number, -1 when it is not among them.
int FindOrderNumber(const std::vector<CDemowarenRow>& rows, const CStr& bestellNr) {
  if (bestellNr.IsEmpty()) return -1;
  const auto found = std::lower_bound(
      rows.begin(), rows.end(), bestellNr, [](const CDemowarenRow& row, const CStr& wanted) {
        return row.Produkt.GetBestellNr().CompareEmptyLast(wanted) < 0;
      });
  if (found == rows.end() || found->Produkt.GetBestellNr().CompareEmptyLast(bestellNr) != 0) {
    return -1;
  }
  return static_cast<int>(found - rows.begin());
}

}  // namespace

CDemowarenDialog::CDemowarenDialog(CDatabaseSet& set, int statusMask, const CStr& bestellNr,
                                   QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CDemowarenDialog>()),
      tips_(std::make_unique<CTipCtrl>()),
      set_(set) {
  ui_->setupUi(this);
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/demowarenbestand.htm"));
  SetOkHandlerNoOp();
  for (CProdukt& produkt : set_.GetProduktListe(statusMask < 0 ? CDatabaseSet::kDataFilter
                                                               : statusMask)) {
    rows_.push_back(CDemowarenRow{std::move(produkt), 0});
  }
  TakeStoredUnits();
  preselected_ = FindOrderNumber(rows_, bestellNr);
  OnClicked(kIdCancel, [this] { OnCancel(); });
  OnClicked(kBookIn, [this] { BookStep(kUnitStep); });
  OnClicked(kBookOut, [this] { BookStep(-kUnitStep); });
  OnClicked(kZeroStock, [this] { OnZeroStock(); });
  OnClicked(kSave, [this] { OnSave(); });
}

CDemowarenDialog::~CDemowarenDialog() { qApp->removeEventFilter(this); }

CSortListCtrl* CDemowarenDialog::List() const { return list_; }

bool CDemowarenDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetUntintedIds({kTotalUnits, kTotalValue});
  SetButtonIcon(this, kBookIn, 237);
  SetButtonIcon(this, kBookOut, 234);
  SetButtonIcon(this, kHelpButton, 251);
  SetButtonIcon(this, kSave, 271);
  SetButtonIcon(this, kIdCancel, 233);
  SetupTips();
  // The spin's step in hundredths by the seconds it has been held.
  SetSpinAccel(this, kSpin, {{0, 1}, {1, 5}, {2, 10}, {3, 25}, {4, 50}, {5, 100}});
  valueCurrency_->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  InsertColumns();
  List()->LoadLayout(kSection, kPrefix);
  List()->FillList(rows_, static_cast<int>(rows_.size()), preselected_);
  connect(List(), &CSortListCtrl::ItemChanged, this, [this] { UpdateButtons(); });
  connect(List(), &CSortListCtrl::ListClicked, this, &CDemowarenDialog::OnListClicked);
  connect(List(), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List()->SortByColumn(column, rows_, static_cast<int>(rows_.size()));
  });
  connect(stepButtons_, &CSpinButtons::Stepped, this, [this](int delta) { BookStep(delta); });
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
  tips_->Create(this);
  tips_->AddControlTool(kBookIn, QStringLiteral("Waren einbuchen  [Taste +]"));
  tips_->AddControlTool(kBookOut, QStringLiteral("Waren ausbuchen  [Taste -]"));
  tips_->AddControlTool(kSpin, QStringLiteral("Bestand präzise korrigieren"));
  tips_->AddControlTool(kZeroStock, QStringLiteral("Bestand auf Null setzen  [Taste Entf]"));
  tips_->AddControlTool(kHelpButton, QStringLiteral("Hilfe zum Demowarendialog"));
  tips_->AddControlTool(kSave, QStringLiteral("Demowarenbestand speichern"));
  tips_->AddControlTool(kIdCancel, QStringLiteral("Demowarendialog schließen"));
}

void CDemowarenDialog::OnListClicked(Qt::MouseButton button, bool doubleClick) {
  if (!doubleClick || (button != Qt::LeftButton && button != Qt::RightButton)) {
    UpdateButtons();
    return;
  }
  const bool ctrl = clickModifiers_.testFlag(Qt::ControlModifier);
  const int step = ctrl ? kLargeStep : kUnitStep;
  BookStep(button == Qt::LeftButton ? step : -step);
}

void CDemowarenDialog::BookStep(int step) {
  const std::vector<int> selected = List()->GetSelectedRows();
  if (selected.empty()) {
    CRefusalSign::Show(List(), QStringLiteral("Bitte zuerst ein Produkt markieren"));
    return;
  }
  for (const int row : selected) {
    CProdukt& produkt = rows_[static_cast<std::size_t>(row)].Produkt;
    const std::int64_t change =
        demo_stock::StepChange(demo_stock::ToCents(produkt.GetDemoEinheiten()), step);
    produkt.SetDemoStock(static_cast<double>(change) / 100.0, false);
  }
  Repaint();
  UpdateTotals();
  UpdateButtons();
}

void CDemowarenDialog::OnZeroStock() {
  if (!zeroButton_->isEnabled()) {
    CRefusalSign::Show(List(), QStringLiteral("Kein markiertes Produkt hat Demobestand"));
    return;
  }
  for (const int row : List()->GetSelectedRows()) {
    rows_[static_cast<std::size_t>(row)].Produkt.SetDemoStock(0.0, true);
  }
  Repaint();
  UpdateTotals();
  UpdateButtons();
}

bool CDemowarenDialog::SelectionHasStock() const {
  const std::vector<int> selected = List()->GetSelectedRows();
  return std::any_of(selected.begin(), selected.end(), [this](int row) {
    return demo_stock::ToCents(rows_[static_cast<std::size_t>(row)].Produkt.GetDemoEinheiten()) != 0;
  });
}

void CDemowarenDialog::UpdateButtons() {
  const bool any = !List()->GetSelectedRows().empty();
  for (const int id : {kSpin, kBookIn, kBookOut}) Control<QWidget>(id)->setEnabled(any);
  zeroButton_->setEnabled(any && SelectionHasStock());
}

void CDemowarenDialog::UpdateTotals() {
  double units = 0.0;
  double value = 0.0;
  bool changed = false;
  for (const CDemowarenRow& row : rows_) {
    units += row.Produkt.GetDemoEinheiten();
    value += row.Produkt.GetDemoWert();
    changed = changed || demo_stock::ToCents(row.Produkt.GetDemoEinheiten()) != row.StoredCents;
  }
  totalUnits_->setText(ToQString(FormatNumber(units, "%.2f")));
  totalValue_->setText(ToQString(FormatNumber(value, "%.2f")));
  saveButton_->setEnabled(changed);
  List()->setFocus();
}

void CDemowarenDialog::TakeStoredUnits() {
  const CProduktArray& produkte = set_.Produkte;
  for (CDemowarenRow& row : rows_) {
    const int index = produkte.FindByNumber(row.Produkt.GetBestellNr());
    row.StoredCents = index < 0 ? 0 : demo_stock::ToCents(produkte.At(index).GetDemoEinheiten());
  }
}

void CDemowarenDialog::OnSave() {
  if (!Ask().AskYesNo(CStr("Möchten Sie den geänderten Demowarenbestand jetzt speichern?"),
                      CStr("Demowarenbestand speichern ..."))) {
    return;
  }
  std::vector<CProdukt> produkte;
  produkte.reserve(rows_.size());
  for (const CDemowarenRow& row : rows_) produkte.push_back(row.Produkt);
  CEditTransaction edit(set_);
  set_.SetDemoStock(produkte, true);
  edit.Commit();
  // A refused save put the old stock back into the database: nothing saved.
  if ((edit.GetWrittenFlags() & kDbProdukte) != 0) saved_ = true;
  TakeStoredUnits();
  UpdateTotals();
}

void CDemowarenDialog::OnCancel() {
  if (saveButton_->isEnabled() &&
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
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return HandleKey(key->key(), key->text());
}

bool CDemowarenDialog::IsOwnOpenWidget(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && isVisible() && (widget == this || isAncestorOf(widget)) &&
         QApplication::activeModalWidget() == this;
}

bool CDemowarenDialog::HandleKey(int key, const QString& text) {
  if (text == QLatin1String("+") || key == Qt::Key_Plus) {
    BookStep(kUnitStep);
  } else if (text == QLatin1String("-") || key == Qt::Key_Minus) {
    BookStep(-kUnitStep);
  } else if (key == Qt::Key_Delete) {
    OnZeroStock();
  } else {
    return false;
  }
  return true;
}

void CDemowarenDialog::Repaint() { List()->viewport()->update(); }
