#include "CAuswahlDialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <span>

#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui_CAuswahlDialog.h"

namespace {

constexpr const char* kSection = "AwlDlg";

struct ColumnDef {
  const char* title;  // UTF-8
  Qt::Alignment alignment;
  int width;
  int field;
};

// The list of a record kind: its columns, default sort and type-ahead column
// (the column whose title carries the asterisk).
struct ListDef {
  std::span<const ColumnDef> columns;
  CSortKeys keys;
  int typeAhead;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

constexpr ColumnDef kKundenColumns[] = {
    {"Knd.Nr.", kLeft, 49, 1},     {"Kundenstatus", kLeft, 108, 2}, {"Vorname", kLeft, 75, 4},
    {"Nachname *", kLeft, 85, 5},  {"Geburtsname", kLeft, 80, 6},   {"Postleitz.", kLeft, 55, 8},
    {"Wohnort", kLeft, 85, 9},     {"Geb.Datum", kCentre, 68, 15}};
constexpr ColumnDef kProduktColumns[] = {
    {"Best.Nr.", kLeft, 51, 1},   {"Artikelbezeichnung *", kLeft, 229, 2},
    {"Inhalt", kLeft, 72, 3},     {"Produktstatus", kLeft, 96, 4},
    {"Grp.Nr.", kLeft, 47, 5},    {"Produktgruppenbez.", kLeft, 110, 6}};
// The amount's title gets the currency label appended.
constexpr ColumnDef kUmsatzColumns[] = {
    {"Knd.Nr.", kLeft, 49, 1},     {"Vorname", kLeft, 70, 4},
    {"Nachname *", kLeft, 80, 5},  {"Best.Nr.", kLeft, 51, 6},
    {"Artikelbezeichnung", kLeft, 166, 7}, {"Kaufdatum", kCentre, 68, 11},
    {"Einh.", kRight, 40, 12},     {"Ges.Betrag ", kRight, 81, 14}};
constexpr int kAmountField = 14;
constexpr ColumnDef kGruppenColumns[] = {{"Grp.Nr.", kLeft, 47, 1},
                                         {"Produktgruppenbezeichnung *", kLeft, 176, 2},
                                         {"Produktgruppenstatus", kLeft, 136, 3}};

ListDef ListOf(int kind) {
  switch (kind) {
    case kKunde:
      return {kKundenColumns, CSortKeys(5, 4, 1, 1, 1, 1), 3};
    case kProdukt:
      return {kProduktColumns, CSortKeys(2, 1, 0, 1, 1, 1), 1};
    case kUmsatz:
      return {kUmsatzColumns, CSortKeys(11, 1, 6, -1, 1, 1), 2};
    default:
      return {kGruppenColumns, CSortKeys(2, 1, 0, 1, 1, 1), 1};
  }
}

CStr TitleOf(int kind, const ColumnDef& column) {
  CStr title(column.title);
  if (kind == kUmsatz && column.field == kAmountField) {
    title += GlobalConstants::Get().CurrencySuffix;
  }
  return title;
}

// The list code of the kind: the prefix of its profile values.
const CStr& PrefixOf(int kind) {
  return GlobalConstants::Get().RecordTypeAbbrevs[static_cast<std::size_t>(kind)];
}

// The dialog's and the database set's ways of asking for the data filter's mask.
int FilterMask(int mask) {
  return mask == CAuswahlDialog::kDataFilterMask ? CDatabaseSet::kDataFilter : mask;
}

}  // namespace

CAuswahlDialog::CAuswahlDialog(int kind, bool several, const CStr& caption, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CAuswahlDialog>()),
      kind_(kind),
      several_(several),
      caption_(caption) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/auswahldialog.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const std::vector<CKunde>& kunden, int count,
                               const CKunde& preselect, QWidget* parent)
    : CAuswahlDialog(kKunde, false, caption, parent) {
  TakeRecords(kunden_, kunden, count, preselect);
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const std::vector<CGruppe>& gruppen,
                               int count, const CGruppe& preselect, QWidget* parent)
    : CAuswahlDialog(kGruppe, true, caption, parent) {
  TakeRecords(gruppen_, gruppen, count, preselect);
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const CDatabaseSet& set,
                               const CKunde& preselect, int kundenMask, QWidget* parent)
    : CAuswahlDialog(kKunde, false, caption, parent) {
  CWaitCursor wait;
  std::vector<CKunde> records = set.GetKundenListe(FilterMask(kundenMask));
  const int count = static_cast<int>(records.size());
  TakeRecords(kunden_, std::move(records), count, preselect);
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const CDatabaseSet& set,
                               const CProdukt& preselect, int produktMask, QWidget* parent)
    : CAuswahlDialog(kProdukt, false, caption, parent) {
  CWaitCursor wait;
  std::vector<CProdukt> records = set.GetProduktListe(FilterMask(produktMask));
  const int count = static_cast<int>(records.size());
  TakeRecords(produkte_, std::move(records), count, preselect);
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const CDatabaseSet& set,
                               const CGruppe& preselect, int gruppenMask, QWidget* parent)
    : CAuswahlDialog(kGruppe, false, caption, parent) {
  CWaitCursor wait;
  std::vector<CGruppe> records = set.GetGruppenListe(FilterMask(gruppenMask));
  const int count = static_cast<int>(records.size());
  TakeRecords(gruppen_, std::move(records), count, preselect);
}

CAuswahlDialog::CAuswahlDialog(const CStr& caption, const CDatabaseSet& set,
                               const CUmsatz& preselect, QWidget* parent)
    : CAuswahlDialog(kUmsatz, false, caption, parent) {
  CWaitCursor wait;
  constexpr int kFilter = CDatabaseSet::kDataFilter;
  std::vector<CUmsatz> records = set.GetUmsatzListe(kFilter, kFilter);
  const int count = static_cast<int>(records.size());
  TakeRecords(umsaetze_, std::move(records), count, preselect);
}

CAuswahlDialog::~CAuswahlDialog() = default;

// The first count records become the dialog's own; the preselected one is
// found among them (the first equal record).
template <typename T>
void CAuswahlDialog::TakeRecords(std::vector<T>& target, std::vector<T> records, int count,
                                 const T& preselect) {
  CWaitCursor wait;
  count = row_order::UsedCount(records, count);
  records.resize(static_cast<std::size_t>(count));
  target = std::move(records);
  count_ = count;
  selected_ = FindRecord(target, count_, preselect);
}

template <typename F>
void CAuswahlDialog::VisitRecords(F&& f) {
  switch (kind_) {
    case kKunde:
      f(kunden_);
      break;
    case kProdukt:
      f(produkte_);
      break;
    case kUmsatz:
      f(umsaetze_);
      break;
    default:
      f(gruppen_);
      break;
  }
}

CSortListCtrl* CAuswahlDialog::List() const { return ui_->recordList; }

bool CAuswahlDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  CSortListCtrl* list = List();
  list->SetSingleSelection(!several_);
  InsertColumns();
  list->LoadLayout(kSection, PrefixOf(kind_).Bytes());
  VisitRecords([this, list](auto& records) { list->FillList(records, count_, selected_); });
  selected_ = list->GetSelectionMark();
  if (!caption_.IsEmpty()) setWindowTitle(ToQString(caption_));
  if (!prompt_.IsEmpty()) ui_->promptBox->setTitle(ToQString(prompt_));
  ShowCount();
  UpdateSelection();
  connect(list, &CSortListCtrl::ItemChanged, this, [this] { UpdateSelection(); });
  connect(list, &CSortListCtrl::ListClicked, this, &CAuswahlDialog::OnListClicked);
  connect(list, &CSortListCtrl::ColumnClicked, this, &CAuswahlDialog::OnColumnClicked);
  list->setFocus();
  return true;
}

void CAuswahlDialog::InsertColumns() {
  CSortListCtrl* list = List();
  const ListDef def = ListOf(kind_);
  std::vector<int> fields;
  for (const ColumnDef& column : def.columns) {
    list->InsertColumn(list->GetColumnCount(), TitleOf(kind_, column), column.alignment,
                       column.width);
    fields.push_back(column.field);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = def.keys;
  list->SetTypeAheadColumn(def.typeAhead);
}

void CAuswahlDialog::ShowCount() {
  const CStr line = CStr("Gefundene ") +
                    GlobalConstants::Get().RecordDataNames[static_cast<std::size_t>(kind_)] +
                    CStr(": ") + CStr::CStr_FromInt(count_, "%d");
  ui_->countLabel->setText(ToQString(line));
}

void CAuswahlDialog::UpdateSelection() {
  selected_ = List()->GetSelectionMark();
  if (several_) selectedRows_ = List()->GetSelectedRows();
  ui_->okButton->setEnabled(HasSelection());
}

void CAuswahlDialog::OnListClicked(Qt::MouseButton button, bool doubleClick) {
  UpdateSelection();
  if (doubleClick && HasSelection() &&
      (button == Qt::LeftButton || button == Qt::RightButton)) {
    OnOK();
  }
}

void CAuswahlDialog::OnColumnClicked(int column) {
  VisitRecords([this, column](auto& records) { List()->SortByColumn(column, records, count_); });
  UpdateSelection();
}

void CAuswahlDialog::SaveLayout() const { List()->SaveLayout(kSection, PrefixOf(kind_).Bytes()); }

// Enter reaches here even while "Ok" is disabled: without a chosen record
// the dialog stays open.
void CAuswahlDialog::OnOK() {
  if (!HasSelection()) return;
  SaveLayout();
  done(QDialog::Accepted);
}

void CAuswahlDialog::OnCancel() {
  SaveLayout();
  done(QDialog::Rejected);
}

CKunde CAuswahlDialog::GetSelectedKunde() const { return CopyRecordAt(kunden_, count_, selected_); }
CProdukt CAuswahlDialog::GetSelectedProdukt() const {
  return CopyRecordAt(produkte_, count_, selected_);
}
CGruppe CAuswahlDialog::GetSelectedGruppe() const {
  return CopyRecordAt(gruppen_, count_, selected_);
}
CUmsatz CAuswahlDialog::GetSelectedUmsatz() const {
  return CopyRecordAt(umsaetze_, count_, selected_);
}

CGruppe CAuswahlDialog::GetSelectedGruppeAt(int i) const {
  if (i < 0 || i >= GetSelectedCount()) return CGruppe();
  return CopyRecordAt(gruppen_, count_, selectedRows_[static_cast<std::size_t>(i)]);
}
