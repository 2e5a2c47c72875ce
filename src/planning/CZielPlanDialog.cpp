#include "CZielPlanDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <algorithm>

#include "CMonatsPlanDialog.h"
#include "CMonthPicker.h"
#include "CPlanGrafikDialog.h"
#include "CSteigerungDialog.h"
#include "MonthPlanColumns.h"
#include "PlanFillers.h"
#include "PlanPeriod.h"
#include "PlanRun.h"
#include "PlanTargets.h"
#include "ZielPlanPrintout.h"
#include "ZielPlanRules.h"
#include "app/CAuswahlDialog.h"
#include "database/derived/DerivedValues.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/CZahlEdit.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/ProgramColumnScale.h"
#include "ui/QtDates.h"
#include "ui_CZielPlanDialog.h"

namespace {

constexpr const char* kSection = "ZielDlg";
constexpr const char* kTabValue = "AktPlan";
constexpr const char* kGroupPrefix = "GrpList";
constexpr const char* kMonthPrefix = "MonPlan";
// Every status: future, current and expired.
constexpr int kAllPlans = CZielPlan::kFuture | CZielPlan::kCurrent | CZielPlan::kExpired;
constexpr int kNameChars = 10000;
constexpr int kRemarkChars = 10000000;
const QString kPeriodFormat = QStringLiteral("MMM. yyyy");

Prompts& Ask() { return Platform::GetPrompts(); }

CDatum Today() { return CDatum::GetToday(true); }

const CStr& KindName(int kind) {
  return GlobalConstants::Get().PlanningKinds[static_cast<std::size_t>(kind)];
}

// The stored tab, the first one when the value is none of the four.
int StoredTab() {
  const int tab = Platform::GetProfile().GetInt(kSection, kTabValue, 0);
  return tab >= 0 && tab < CZielPlan::kKindCount ? tab : 0;
}

}  // namespace

CZielPlanDialog::CZielPlanDialog(CDatabaseSet& set, const CStr& planName, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CZielPlanDialog>()),
      set_(set),
      planName_(ziel_plan_rules::PlanToOpen(set.ZielPlaene, planName)),
      months_(kWorkingMonths),
      tips_(this) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/zielplandialog.htm"));
  SetOkHandlerNoOp();
}

CZielPlanDialog::~CZielPlanDialog() = default;

int CZielPlanDialog::SelectedKind() const { return std::max(ui_->kindTabs->currentIndex(), 0); }

CZielPlan CZielPlanDialog::DefaultMonth() const { return ziel_plan_rules::NewPlanMonth(Today()); }

int CZielPlanDialog::GetMonthCount() const { return ziel_plan_rules::MonthCount(months_.front()); }

EditedPlan CZielPlanDialog::Edited() const {
  EditedPlan plan{months_, {}};
  if (index_ >= 0) {
    const auto first = static_cast<std::size_t>(index_);
    const std::size_t count = std::min(static_cast<std::size_t>(loadedCount_), copy_.size() - first);
    plan.stored = std::span<const CZielPlan>(copy_).subspan(first, count);
  }
  return plan;
}

CZielPlan CZielPlanDialog::GetCurrentPlan() const {
  return index_ >= 0 ? copy_[static_cast<std::size_t>(index_)] : DefaultMonth();
}

// ---- initialisation

bool CZielPlanDialog::OnInitDialog() {
  CWaitCursor wait;
  SetUntinted({ui_->statusEdit, ui_->planCombo});
  InitControls();
  InitGroupList();
  InitMonthList();
  ConnectControls();
  SelectPlan(true, planName_);
  LoadPlan();
  return true;
}

void CZielPlanDialog::InitControls() {
  ui_->revenueTargetEdit->SetFormat(9, 2, false);
  for (CZahlEdit* edit :
       {ui_->appointmentTargetEdit, ui_->newCustomerTargetEdit, ui_->partnerTargetEdit}) {
    edit->SetFormat(4, 0, false);
  }
  const std::pair<QAbstractButton*, int> icons[] = {
      {ui_->chartsButton, 267}, {ui_->printButton, 240},   {ui_->restoreButton, 286},
      {ui_->deleteButton, 238}, {ui_->helpButton, 251},    {ui_->saveButton, 271},
      {ui_->cancelButton, 233}};
  for (const auto& [button, icon] : icons) SetButtonIcon(button, icon);
  SetupTips();
  ui_->revenueCurrencyLabel->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  ui_->nameInUseIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16));
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    ui_->kindTabs->addTab(ToQString(KindName(kind)));
  }
  ui_->kindTabs->setCurrentIndex(StoredTab());
}

void CZielPlanDialog::SetupTips() {
  tips_.AddControlTool(ui_->chartsButton, QStringLiteral("Planungsgrafiken anzeigen"));
  tips_.AddControlTool(ui_->printButton, QStringLiteral("Zielplandaten drucken"));
  tips_.AddControlTool(ui_->restoreButton, QStringLiteral("Daten wiederherstellen"));
  tips_.AddControlTool(ui_->deleteButton, QStringLiteral("Zielplandaten löschen"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zum Zielplandialog"));
  tips_.AddControlTool(ui_->saveButton, QStringLiteral("Zielplandaten speichern"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Zielplandialog schließen"));
}

void CZielPlanDialog::InitGroupList() {
  CSortListCtrl* list = ui_->groupList;
  list->InsertColumn(0, CStr("Grp.Nr."), Qt::AlignLeft, 55);
  list->InsertColumn(1, CStr("Produktgruppenbezeichnung *"), Qt::AlignLeft, 182);
  list->SetColumnFields({1, 2});
  list->GetSortKeys() = CSortKeys(1, 0, 0, 1, 1, 1);
  list->SetTypeAheadColumn(1);
  list->SetSingleSelection(false);
  list->LoadLayout(kSection, kGroupPrefix);
}

// The months keep their order: the list takes no sort key and ignores
// clicks on its headers.
void CZielPlanDialog::InitMonthList() {
  CSortListCtrl* list = ui_->monthList;
  // The month column is at least as wide as its texts in the list's font.
  const int monthWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("00/0000")) + 10;
  for (const MonthPlanColumn& column : MonthPlanColumns) {
    const Qt::Alignment alignment = column.alignment == kAlignRight ? Qt::AlignRight : Qt::AlignLeft;
    const int index = list->GetColumnCount();
    const int width =
        index == 0 ? std::max(column.width, ProgramColumnScale().ReferenceAtLeast(monthWidth))
                   : column.width;
    list->InsertColumn(index, CStr(column.title), alignment, width);
  }
  list->SetColumnFields(MonthPlanFields(0));
  list->SetSingleSelection(true);
  list->LoadLayout(kSection, kMonthPrefix);
  list->GetSortKeys() = CSortKeys();
}

void CZielPlanDialog::ConnectControls() {
  ConnectEdits();
  ConnectLists();
  connect(ui_->kindTabs, &QTabBar::currentChanged, this, [this] { OnTabChanged(); });
  connect(ui_->planCombo, &QComboBox::currentIndexChanged, this, [this] { OnPlanChosen(); });
  OnClicked(ui_->allProductsCheck, [this] { OnAllProductsClicked(); });
  OnClicked(ui_->newPlanButton, [this] { OnNewPlan(); });
  OnClicked(ui_->addGroupsButton, [this] { OnAddGroups(); });
  OnClicked(ui_->removeGroupsButton, [this] { OnRemoveGroups(); });
  OnClicked(ui_->editMonthButton, [this] { OnEditMonth(); });
  OnClicked(ui_->linearIncreaseButton, [this] { OnLinearIncrease(); });
  OnClicked(ui_->splitEvenlyButton, [this] { OnSplitEvenly(); });
  OnClicked(ui_->chartsButton, [this] { OnShowCharts(); });
  OnClicked(ui_->printButton, [this] { OnPrint(); });
  OnClicked(ui_->restoreButton, [this] { OnRestore(); });
  OnClicked(ui_->deleteButton, [this] { OnDelete(); });
  OnClicked(ui_->saveButton, [this] { SavePlan(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

void CZielPlanDialog::ConnectEdits() {
  connect(ui_->nameEdit, &QLineEdit::textChanged, this, [this] { OnEdited(); });
  connect(ui_->remarksEdit, &QPlainTextEdit::textChanged, this, [this] { OnEdited(); });
  for (CZahlEdit* edit : {ui_->revenueTargetEdit, ui_->appointmentTargetEdit,
                          ui_->newCustomerTargetEdit, ui_->partnerTargetEdit}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { OnEdited(); });
  }
  for (CMonthPicker* picker : {ui_->fromPicker, ui_->toPicker}) {
    connect(picker, &QDateTimeEdit::dateChanged, this, [this] { OnPeriodChanged(); });
  }
}

void CZielPlanDialog::ConnectLists() {
  connect(ui_->groupList, &CSortListCtrl::ItemChanged, this, [this] { OnEdited(); });
  connect(ui_->groupList, &CSortListCtrl::ListClicked, this, [this] { OnEdited(); });
  connect(ui_->groupList, &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ui_->groupList->SortByColumn(column, gruppen_, static_cast<int>(gruppen_.size()));
  });
  connect(ui_->monthList, &CSortListCtrl::ItemChanged, this, [this] { OnEdited(); });
  connect(ui_->monthList, &CSortListCtrl::ListClicked, this,
          &CZielPlanDialog::OnMonthListClicked);
}

// ---- the plan shown

void CZielPlanDialog::SelectPlan(bool reload, const CStr& name) {
  if (reload) {
    copy_ = set_.GetZielPlanListe(kAllPlans);
    if (copy_.size() > 1) {
      QuickSortRecords(copy_, 0, static_cast<int>(copy_.size()) - 1, CSortKeys(2, 1, 10, -1, 1, 1));
    }
    FillPlanCombo();
  }
  index_ = -1;
  if (!name.IsEmpty()) {
    const auto found = std::find_if(copy_.begin(), copy_.end(), [&name](const CZielPlan& plan) {
      return plan.GetName().CompareEmptyLast(name) == 0;
    });
    if (found != copy_.end()) index_ = static_cast<int>(found - copy_.begin());
  }
  const QSignalBlocker blocker(ui_->planCombo);
  ui_->planCombo->setCurrentIndex(ui_->planCombo->findData(index_));
}

// One entry per plan, in the copy's order; each entry keeps the index of its
// plan's first month.
void CZielPlanDialog::FillPlanCombo() {
  const QSignalBlocker blocker(ui_->planCombo);
  ui_->planCombo->clear();
  for (int i = 0; i < static_cast<int>(copy_.size()); i = PlanRunEnd(copy_, i)) {
    ui_->planCombo->addItem(ToQString(copy_[static_cast<std::size_t>(i)].GetName()), i);
  }
}

void CZielPlanDialog::LoadPlan() {
  CWaitCursor wait;
  loadedCount_ = index_ < 0 ? 0 : PlanRunLength(copy_, index_);
  for (int i = 0; i < kWorkingMonths; ++i) {
    months_[static_cast<std::size_t>(i)] =
        i < loadedCount_ ? copy_[static_cast<std::size_t>(index_ + i)] : DefaultMonth();
  }
  ui_->planBox->setTitle(index_ < 0 ? QStringLiteral("Einen neuen Zielplan anlegen:")
                                : QStringLiteral("Informationen über den Zielplan \"") +
                                      ToQString(months_.front().GetName()) + QStringLiteral("\""));
  UpdateData(false);
  FillGroupList();
  FillMonthList(0);
  UpdateControls(false);
}

void CZielPlanDialog::FillGroupList() {
  const CZielPlan& plan = months_.front();
  gruppen_.clear();
  const CShortArray& numbers = plan.GetGruppenNummern();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    CGruppe gruppe = set_.Gruppen.GetByNumber(numbers[i]);
    if (gruppe.GetGruppenNr() != numbers[i]) {
      // A group the database no longer holds keeps its number and the name
      // the plan knows, so that it can still be removed.
      gruppe.SetGruppenNr(numbers[i]);
      if (i < plan.GetGruppenNamen().size()) gruppe.SetName(plan.GetGruppenNamen()[i]);
    }
    gruppen_.push_back(gruppe);
  }
  ++filling_;
  ui_->groupList->FillList(gruppen_, static_cast<int>(gruppen_.size()), -1);
  --filling_;
}

void CZielPlanDialog::FillMonthList(int flags) {
  const int count = GetMonthCount();
  if ((flags & kSetDates) != 0) {
    const CDatum from = months_.front().GetZeitraum().From;
    for (int i = 0; i < count; ++i) months_[static_cast<std::size_t>(i)].SetMonat(from.AddMonths(i));
  }
  if ((flags & kRecompute) != 0) {
    CWaitCursor wait;
    set_.ComputeZielPlanActuals(months_);
  }
  const int mark = (flags & kKeepSelection) != 0 ? ui_->monthList->GetSelectionMark() : -1;
  ++filling_;
  ui_->monthList->SetColumnFields(MonthPlanFields(SelectedKind()));
  ui_->monthList->FillListInOrder(months_, count, mark);
  --filling_;
}

// ---- data exchange

void CZielPlanDialog::DoDataExchange(CDataExchange& dx) {
  ++filling_;
  CZielPlan& plan = months_.front();
  CStr name = plan.GetName();
  DDX_TextTrim(dx, ui_->nameEdit, name, kNameChars);
  ExchangePeriod(dx);
  UpdatePlanStatus(plan, Today());
  ui_->statusEdit->setText(ToQString(plan.GetFieldText(3)));
  auto alle = static_cast<unsigned char>(plan.GetAlleGruppen());
  DDX_CheckByte(dx, ui_->allProductsCheck, alle);
  ExchangeTargets(dx);
  CStr remarks = plan.GetPlanBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kRemarkChars);
  if (dx.save) {
    plan.SetName(name);
    plan.SetAlleGruppen(static_cast<std::int8_t>(alle));
    plan.SetPlanBemerkungen(remarks);
  }
  --filling_;
}

// The pickers are read back, the period is brought into shape and shown
// again; the "to" picker offers the 60 months from "from" on.
void CZielPlanDialog::ExchangePeriod(CDataExchange& dx) {
  const QSignalBlocker fromBlocker(ui_->fromPicker);
  const QSignalBlocker toBlocker(ui_->toPicker);
  CZielPlan& plan = months_.front();
  CDateWindow period = plan.GetZeitraum();
  if (dx.save) {
    DDX_DatePicker(dx, ui_->fromPicker, nullptr, period.From, kPeriodFormat, true);
    DDX_DatePicker(dx, ui_->toPicker, nullptr, period.To, kPeriodFormat, true);
  }
  period = plan_period::Normalise(period, Today());
  plan.SetZeitraum(period);
  CDataExchange show;
  DDX_DatePicker(show, ui_->fromPicker, nullptr, period.From, kPeriodFormat, true);
  DDX_DatePicker(show, ui_->toPicker, nullptr, period.To, kPeriodFormat, true);
  ui_->toPicker->setDateTimeRange(ToQDateTime(period.From),
                              ToQDateTime(plan_period::LatestEnd(period.From)));
}

void CZielPlanDialog::ExchangeTargets(CDataExchange& dx) {
  CZielPlan& plan = months_.front();
  double umsatz = plan.GetUmsatzZiel();
  int termine = plan.GetTerminZiel();
  int neukunden = plan.GetNeukundenZiel();
  int partner = plan.GetPartnerZiel();
  DDX_Double(dx, ui_->revenueTargetEdit, umsatz);
  DDX_Int(dx, ui_->appointmentTargetEdit, termine);
  DDX_Int(dx, ui_->newCustomerTargetEdit, neukunden);
  DDX_Int(dx, ui_->partnerTargetEdit, partner);
  if (!dx.save) return;
  plan.SetUmsatzZiel(umsatz);
  plan.SetTerminZiel(termine);
  plan.SetNeukundenZiel(neukunden);
  plan.SetPartnerZiel(partner);
}

// ---- state

bool CZielPlanDialog::IsModified() const { return ziel_plan_rules::IsModified(Edited(), Today()); }

PlanDialogState CZielPlanDialog::ShownState() const {
  PlanDialogState state;
  state.groupsStored = set_.Gruppen.GetCount();
  state.planListed = !copy_.empty();
  state.groupsMarked = !ui_->groupList->GetSelectedRows().empty();
  state.monthMarked = ui_->monthList->GetSelectionMark() >= 0;
  state.kind = SelectedKind();
  return state;
}

void CZielPlanDialog::UpdateControls(bool exchange) {
  if (exchange) UpdateData(true);
  const PlanControls controls =
      ziel_plan_rules::ControlsFor(set_.ZielPlaene, Edited(), ShownState(), Today());
  ui_->nameInUseIcon->setVisible(controls.nameInUse);
  ui_->groupList->setEnabled(controls.groupList);
  ui_->addGroupsButton->setEnabled(controls.addGroups);
  ui_->removeGroupsButton->setEnabled(controls.removeGroups);
  ui_->editMonthButton->setEnabled(controls.editMonth);
  ui_->linearIncreaseButton->setEnabled(controls.linearIncrease);
  ui_->splitEvenlyButton->setEnabled(controls.splitEvenly);
  ui_->planCombo->setEnabled(controls.plans);
  ui_->newPlanButton->setEnabled(controls.newPlan);
  ui_->chartsButton->setEnabled(controls.charts);
  ui_->printButton->setEnabled(controls.print);
  ui_->restoreButton->setEnabled(controls.restore);
  ui_->deleteButton->setEnabled(controls.deletePlan);
  ui_->saveButton->setEnabled(controls.save);
}

// ---- saving

bool CZielPlanDialog::SavePlan() {
  CWaitCursor wait;
  if (!UpdateData(true)) return false;
  PlanSaveStep step = ziel_plan_rules::FirstSaveStep(IsLoaded(), IsModified());
  if (step == PlanSaveStep::kAsk) {
    step = ziel_plan_rules::AfterSaveQuestion(
        Ask().Ask(ziel_plan_rules::SaveQuestion(), ziel_plan_rules::SaveCaption(),
                  PromptIcon::Question, PromptButtons::YesNoCancel));
  }
  if (step == PlanSaveStep::kDrop) LoadPlan();
  if (step != PlanSaveStep::kSave) return step != PlanSaveStep::kStay;
  if (!ConfirmMismatch()) return false;
  // A refused save has put the stored plans back; what was typed stays.
  if (!StorePlan()) {
    UpdateControls(false);
    return false;
  }
  SelectPlan(true, months_.front().GetName());
  LoadPlan();
  return true;
}

bool CZielPlanDialog::ConfirmMismatch() const {
  const CStr question = ziel_plan_rules::MismatchQuestion(Edited());
  return question.IsEmpty() ||
         ziel_plan_rules::SavesDespiteMismatch(Ask().Ask(question, ziel_plan_rules::SaveCaption(),
                                                         PromptIcon::Warning,
                                                         PromptButtons::OkCancel));
}

// Replaces the stored plan (the one loaded, whatever its name is now) by
// the working months of the period and writes the target-plan file, as one
// change of the databases.
bool CZielPlanDialog::StorePlan() {
  const CZielPlan* replaced = index_ >= 0 ? &copy_[static_cast<std::size_t>(index_)] : nullptr;
  return plan_targets::Store(set_, replaced, months_, GetMonthCount());
}

// ---- the buttons

void CZielPlanDialog::OnEditMonth() {
  const int mark = ui_->monthList->GetSelectionMark();
  if (mark >= 0 && mark < GetMonthCount()) {
    CMonatsPlanDialog dialog(months_[static_cast<std::size_t>(mark)], this);
    if (dialog.DoModal() == kIdOk) {
      months_[static_cast<std::size_t>(mark)] = dialog.GetMonth();
      FillMonthList(kRecompute | kKeepSelection);
    }
  }
  UpdateControls(true);
}

void CZielPlanDialog::SetPlanValues(int kind, const std::vector<double>& values) {
  plan_targets::SetPlanValues(months_, kind, values);
  FillMonthList(kRecompute | kKeepSelection);
}

void CZielPlanDialog::OnSplitEvenly() {
  UpdateData(true);
  const int kind = SelectedKind();
  const double target = months_.front().GetTargetValue(kind);
  if (target > 0 &&
      Ask().AskYesNo(CStr("Soll der Zielwert gleichmäßig auf die Monate der ") + KindName(kind) +
                         CStr(" aufgeteilt werden?\n"),
                     CStr("Zielwert gleichmäßig aufteilen ..."))) {
    CWaitCursor wait;
    SetPlanValues(kind, plan_fillers::SplitEvenly(target, GetMonthCount(),
                                                  plan_fillers::KindDecimals(kind)));
  }
  UpdateControls(true);
}

void CZielPlanDialog::OnLinearIncrease() {
  UpdateData(true);
  const int kind = SelectedKind();
  const double target = months_.front().GetTargetValue(kind);
  if (target > 0) {
    CSteigerungDialog dialog(set_, months_.front(), kind, this);
    if (dialog.DoModal() == kIdOk) {
      CWaitCursor wait;
      SetPlanValues(kind, plan_fillers::LinearIncrease(target, GetMonthCount(),
                                                       dialog.GetBaseValue(), dialog.GetMaximum(),
                                                       plan_fillers::KindDecimals(kind)));
    }
  }
  UpdateControls(true);
}

void CZielPlanDialog::OnAddGroups() {
  std::vector<CGruppe> offered;
  {
    CWaitCursor wait;
    const CGruppeArray& gruppen = set_.Gruppen;
    for (int i = 0; i < gruppen.GetCount(); ++i) {
      if (!months_.front().HasGruppe(gruppen.At(i).GetGruppenNr())) offered.push_back(gruppen.At(i));
    }
  }
  CAuswahlDialog dialog(CStr("Produktgruppen auswählen ..."), offered,
                        static_cast<int>(offered.size()), CGruppe(), this);
  dialog.SetPrompt(CStr("Bitte wählen Sie die Produktgruppen aus, die der Zielplanung zugeordnet "
                        "werden sollen:"));
  if (dialog.DoModal() == CAuswahlDialog::kIdOk) {
    CWaitCursor wait;
    for (int i = 0; i < dialog.GetSelectedCount(); ++i) {
      const CGruppe gruppe = dialog.GetSelectedGruppeAt(i);
      months_.front().AddGruppe(gruppe.GetGruppenNr(), gruppe.GetName());
    }
    FillGroupList();
    FillMonthList(kRecompute | kKeepSelection);
  }
  UpdateControls(true);
}

void CZielPlanDialog::OnRemoveGroups() {
  CWaitCursor wait;
  for (const int row : ui_->groupList->GetSelectedRows()) {
    months_.front().RemoveGruppe(gruppen_[static_cast<std::size_t>(row)].GetGruppenNr());
  }
  FillGroupList();
  FillMonthList(kRecompute | kKeepSelection);
  UpdateControls(true);
}

void CZielPlanDialog::OnShowCharts() {
  if (!SavePlan()) return;
  CPlanGrafikDialog charts(set_, months_.front().GetName(), SelectedKind(), this);
  charts.DoModal();
}

// A changed plan is saved (or its changes dropped) first, so the printout
// always shows a stored plan.
void CZielPlanDialog::OnPrint() {
  if (!SavePlan() || index_ < 0) return;
  const std::span<const CZielPlan> stored(copy_.data() + index_,
                                          static_cast<std::size_t>(loadedCount_));
  zielplan_printout::PrintPlan(stored, this);
}

void CZielPlanDialog::OnRestore() {
  if (Ask().AskYesNo(CStr("Sollen die Änderungen verworfen und der ursprüngliche Datensatz wieder "
                          "hergestellt werden?"),
                     CStr("Zielplandaten wiederherstellen ..."))) {
    LoadPlan();
  }
}

void CZielPlanDialog::OnDelete() {
  if (index_ < 0 || !Ask().AskYesNo(CStr("Möchten Sie diese Zielplandaten jetzt löschen?"),
                                    CStr("Zielplandaten löschen ..."))) {
    return;
  }
  CWaitCursor wait;
  set_.DeleteZielPlan(copy_[static_cast<std::size_t>(index_)], true);
  SelectPlan(true, CStr());
  LoadPlan();
}

void CZielPlanDialog::OnCancel() {
  UpdateData(true);
  if (IsModified() &&
      Ask().Ask(CStr("Wenn Sie den Zielplandialog schließen, gehen alle nicht gespeicherten Daten "
                     "verloren!\n\nWählen Sie \"Ok\" um den Zielplandialog jetzt zu schließen ohne "
                     "die Daten zu speichern.\nWählen Sie \"Abbrechen\" um zum Zielplandialog "
                     "zurückzukehren."),
                CStr("Zielplandialog schließen ..."), PromptIcon::Warning,
                PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  CWaitCursor wait;
  ui_->groupList->SaveLayout(kSection, kGroupPrefix);
  ui_->monthList->SaveLayout(kSection, kMonthPrefix);
  Platform::GetProfile().WriteInt(kSection, kTabValue, SelectedKind());
  done(QDialog::Rejected);
}

// ---- notifications

void CZielPlanDialog::OnPlanChosen() {
  SelectPlan(false, FromQString(ui_->planCombo->currentText()));
  LoadPlan();
}

void CZielPlanDialog::OnNewPlan() {
  SelectPlan(false, CStr());
  LoadPlan();
}

void CZielPlanDialog::OnMonthListClicked(Qt::MouseButton button, bool doubleClick) {
  if (filling_ > 0) return;
  const bool edit = doubleClick && (button == Qt::LeftButton || button == Qt::RightButton) &&
                    ui_->monthList->GetSelectionMark() >= 0;
  if (edit) {
    OnEditMonth();
  } else {
    UpdateControls(true);
  }
}

void CZielPlanDialog::OnEdited() {
  if (filling_ == 0) UpdateControls(true);
}

void CZielPlanDialog::OnPeriodChanged() {
  if (filling_ > 0) return;
  UpdateData(true);
  FillMonthList(kSetDates | kRecompute | kKeepSelection);
  UpdateControls(false);
}

void CZielPlanDialog::OnAllProductsClicked() {
  UpdateData(true);
  FillMonthList(kRecompute | kKeepSelection);
  UpdateControls(false);
}

void CZielPlanDialog::OnTabChanged() {
  if (filling_ > 0) return;
  FillMonthList(kKeepSelection);
  UpdateControls(true);
}
