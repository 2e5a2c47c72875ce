#include "CDatenbankStatistikDialog.h"

#include <QHeaderView>
#include <QIcon>
#include <array>

#include "DatenbankStatistikLists.h"
#include "database/set/CDatabaseSet.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui/ScreenFit.h"
#include "ui_CDatenbankStatistikDialog.h"

namespace {

constexpr const char* kSection = "StatDlg";

// The lists in the order of datenbank_statistik::Database.
using Form = Ui::CDatenbankStatistikDialog;
constexpr std::array<CSortListCtrl* Form::*, 8> kLists = {
    &Form::customerList,     &Form::productList,     &Form::salesList,
    &Form::productGroupList, &Form::childrenList,    &Form::appointmentList,
    &Form::targetPlanList,   &Form::holidayList};

CDatenbankStatistik CountWaiting(CDatabaseSet& set) {
  const CWaitCursor wait;
  return CountDatenbankStatistik(set);
}

}  // namespace

CDatenbankStatistikDialog::CDatenbankStatistikDialog(CDatabaseSet& set, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CDatenbankStatistikDialog>()),
      set_(set),
      statistik_(CountWaiting(set)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/datenbankstatistik.htm"));
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CDatenbankStatistikDialog::~CDatenbankStatistikDialog() = default;

CSortListCtrl* CDatenbankStatistikDialog::List(datenbank_statistik::Database database) const {
  return (*ui_).*kLists[static_cast<std::size_t>(database)];
}

bool CDatenbankStatistikDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetButtonIcon(ui_->cancelButton, 233);
  SetButtonIcon(ui_->helpButton, 251);
  ui_->headingIcon->setPixmap(QIcon::fromTheme(QStringLiteral("view-statistics")).pixmap(32));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Datenbankstatistik schließen"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zur Datenbankstatistik"));
  for (std::size_t i = 0; i < datenbank_statistik::Lists().size(); ++i) InitList(i);
  return true;
}

void CDatenbankStatistikDialog::InitList(std::size_t index) {
  const datenbank_statistik::ListDef& def = datenbank_statistik::Lists()[index];
  CSortListCtrl* list = List(def.database);
  std::vector<int> fields;
  for (const datenbank_statistik::Column& column : def.columns) {
    const int c = list->GetColumnCount();
    list->InsertColumn(c, column.title, column.alignment, column.width);
    fields.push_back(c + 1);
  }
  list->SetColumnFields(fields);
  list->SetTintedBkColor();
  list->LoadLayout(kSection, def.prefix);
  list->InitListStyle();
  rows_[index] = datenbank_statistik::Rows(def.database, statistik_, set_.DatFilter);
  list->FillList(rows_[index], static_cast<int>(rows_[index].size()), -1);
  // Every row shows without a scroll bar (the dialog widens to the columns).
  list->setFixedHeight(screen_fit::RowsHeight(list, list->GetItemCount()));
  // The rows are fixed: the headers are no buttons.
  list->horizontalHeader()->setSectionsClickable(false);
}

void CDatenbankStatistikDialog::OnCancel() {
  for (const datenbank_statistik::ListDef& def : datenbank_statistik::Lists()) {
    List(def.database)->SaveLayout(kSection, def.prefix);
  }
  CBasisDialog::OnCancel();
}
