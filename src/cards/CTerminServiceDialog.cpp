#include "CTerminServiceDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimeEdit>
#include <array>
#include <cstdint>
#include <utility>

#include "AppointmentTopics.h"
#include "CUrlaubDialog.h"
#include "CardListColumns.h"
#include "TerminServiceColumns.h"
#include "TerminServiceRules.h"
#include "UrlaubRules.h"
#include "DayStates.h"
#include "app/CPelkDoc.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "records/FieldValues.h"
#include "records/GlobalConstants.h"
#include "ui/AppointmentStatusImages.h"
#include "ui/CAutoTextEdit.h"
#include "ui/CMonthCalendar.h"
#include "ui/CSectionTyping.h"
#include "ui/CSortListCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/QtDates.h"
#include "ui/WindowCaption.h"
#include "ui_CTerminServiceDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "TerDlg";
constexpr int kMaxTopic = 10000;
constexpr int kMaxRemarks = 10000000;

// The lists whose column layouts the profile keeps, by the prefix of their
// keys.
struct ListLayout {
  CSortListCtrl* Ui::CTerminServiceDialog::*list;
  const char* prefix;
};

constexpr std::array<ListLayout, 4> kLists{{{&Ui::CTerminServiceDialog::presentedList, "VorList"},
                                          {&Ui::CTerminServiceDialog::groupsList, "GrpList"},
                                          {&Ui::CTerminServiceDialog::productsList, "ProList"},
                                          {&Ui::CTerminServiceDialog::vacationsList, "UrlList"}}};

using termin_service::kGroupColumns;
using termin_service::kPresentedColumns;
using termin_service::kProductColumns;
using termin_service::kVacationColumns;

struct ButtonLook {
  QPushButton* Ui::CTerminServiceDialog::*button;
  int icon;
  const char* tip;
};

constexpr std::array<ButtonLook, 5> kButtonLooks{{
    {&Ui::CTerminServiceDialog::restoreButton, 286, "Termindaten wiederherstellen"},
    {&Ui::CTerminServiceDialog::deleteButton, 238, "Termindaten löschen"},
    {&Ui::CTerminServiceDialog::helpButton, 251, "Hilfe zur Terminservicekarte"},
    {&Ui::CTerminServiceDialog::saveButton, 271, "Termindaten speichern"},
    {&Ui::CTerminServiceDialog::cancelButton, 233, "Terminservicekarte schließen"},
}};

constexpr int kWarningIcon = 169;
constexpr int kWarningSize = 20;

std::vector<QPixmap> StatusImages() {
  std::vector<QPixmap> images;
  for (int i = 0; i < kAppointmentStatusImageCount; ++i) {
    images.push_back(AppointmentStatusImage(i));
  }
  return images;
}

// A colour halfway between two, as a caption's text looks in an inactive
// window.
QColor Dimmed(const QColor& text, const QColor& background) {
  return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                (text.blue() + background.blue()) / 2);
}

bool Ask(const CStr& text, const CStr& caption) {
  return Platform::GetPrompts().AskYesNo(text, caption);
}

CDatum DayStart(const QDate& day) { return CDatum(day.year(), day.month(), day.day(), 0, 0, 0); }

}  // namespace

CTerminServiceDialog::CTerminServiceDialog(CPelkDoc* doc, int kundenNr, const CDatum* day,
                                           QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CTerminServiceDialog>()),
      doc_(doc),
      kunde_(doc->Databases.Kunden.GetByNumber(kundenNr)),
      selectedDay_(day != nullptr && day->IsValid() ? day->GetDatePart()
                                                    : CDatum::GetToday(true)) {
  SetHelpTopic(QStringLiteral("/terminservicekarte.htm"));
  viewUrl_ = Platform::GetProfile().GetIntInRange(kSection, "ViewUrl", 0, 0, 1);
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetUpControls();
  ConnectControls();
}

CTerminServiceDialog::~CTerminServiceDialog() = default;

CMonthCalendar* CTerminServiceDialog::Calendar() const { return ui_->appointmentCalendar; }

void CTerminServiceDialog::SetUpControls() {
  ui_->appointmentsCombo->setIconSize(
      QSize(kAppointmentStatusImageSize, kAppointmentStatusImageSize));
  FillCombo(ui_->statusCombo, GlobalConstants::Get().AppointmentStatusNames);
  QComboBox* topic = ui_->topicCombo;
  QStringList topics;
  for (const char* text : AppointmentTopics) topics << QString::fromUtf8(text);
  topics.sort();
  topic->addItems(topics);
  topic->setCurrentIndex(-1);
  ui_->currencyLabel->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  QLabel* conflict = ui_->conflictIcon;
  conflict->setPixmap(QIcon::fromTheme(ButtonIconName(kWarningIcon)).pixmap(kWarningSize));
  conflict->hide();
}

// Buttons keep their texts beside the pictures; Enter presses none of them.
void CTerminServiceDialog::SetIconsAndTips() {
  for (const ButtonLook& look : kButtonLooks) {
    QPushButton* button = (*ui_).*look.button;
    SetButtonIcon(button, look.icon);
    tips_.AddControlTool(button, QString::fromUtf8(look.tip));
  }
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void CTerminServiceDialog::SetUpLists() {
  CSortListCtrl* presented = ui_->presentedList;
  InsertCardListColumns(presented, kPresentedColumns);
  presented->GetSortKeys().Set(4, 0, 0, 1, 1, 1);
  presented->SetTypeAheadColumn(3);
  presented->SetSingleSelection(true);
  presented->SetTintedBkColor();
  presented->SetImageList(StatusImages(), [this](int row) {
    return row < static_cast<int>(presented_.size())
               ? presented_[static_cast<std::size_t>(row)].ImageIndex()
               : -1;
  });
  CSortListCtrl* groups = ui_->groupsList;
  InsertCardListColumns(groups, kGroupColumns);
  groups->GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  groups->SetTypeAheadColumn(1);
  groups->SetSingleSelection(true);
  CSortListCtrl* products = ui_->productsList;
  InsertCardListColumns(products, kProductColumns);
  products->GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  products->SetTypeAheadColumn(1);
  products->SetTintedBkColor();
  CSortListCtrl* vacations = ui_->vacationsList;
  InsertCardListColumns(vacations, kVacationColumns);
  vacations->GetSortKeys().Set(6, 7, 0, 1, 1, 1);
  vacations->SetTypeAheadColumn(2);
  vacations->SetSingleSelection(true);
  for (const ListLayout& list : kLists) ((*ui_).*list.list)->LoadLayout(kSection, list.prefix);
}

void CTerminServiceDialog::ConnectControls() {
  OnClicked(ui_->saveButton, [this] { OnSave(); });
  OnClicked(ui_->restoreButton, [this] { OnRestore(); });
  OnClicked(ui_->deleteButton, [this] { OnDelete(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->addGroupButton, [this] { OnAddGroup(); });
  OnClicked(ui_->removeGroupButton, [this] { OnRemoveGroup(); });
  OnClicked(ui_->newVacationButton, [this] { OnAddVacation(); });
  OnClicked(ui_->editVacationButton, [this] { OnEditVacation(); });
  OnClicked(ui_->deleteVacationButton, [this] { OnDeleteVacation(); });
  OnClicked(ui_->todayButton, [this] { SelectDay(ToQDate(CDatum::GetToday(true))); });
  OnClicked(ui_->showVacationsCheck, [this] {
    UpdateState(true);
    FillCalendar(false);
  });
  auto update = [this] { UpdateState(true); };
  connect(ui_->statusCombo, &QComboBox::currentIndexChanged, this, update);
  connect(ui_->topicCombo, &QComboBox::editTextChanged, this, update);
  connect(ui_->remarksEdit, &QPlainTextEdit::textChanged, this, update);
  connect(ui_->datePicker, &QDateTimeEdit::dateTimeChanged, this, update);
  connect(ui_->timeEdit, &QDateTimeEdit::dateTimeChanged, this, update);
  connect(Calendar(), &QCalendarWidget::selectionChanged, this,
          [this] { SelectDay(Calendar()->selectedDate()); });
  connect(Calendar(), &CMonthCalendar::ShownMonthsChanged, this, [this] {
    if (!updating_) MarkCalendarDays();
  });
  connect(ui_->appointmentsCombo, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(termine_.size())) {
      SelectDay(ToQDate(termine_[static_cast<std::size_t>(index)].GetDatum()));
    }
  });
  for (CSortListCtrl* list : {ui_->presentedList, ui_->groupsList, ui_->vacationsList}) {
    connect(list, &CSortListCtrl::ItemChanged, this, update);
  }
  connect(ui_->presentedList, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) {
            if (!doubleClick) return;
            if (termin_service_rules::ControlsFor(state_).addGroup) {
              OnAddGroup();
            } else {
              CRefusalSign::Show(ui_->presentedList, QStringLiteral("Diese Produktgruppe ist schon eingetragen"));
            }
          });
  connect(ui_->productsList, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton button, bool doubleClick) {
            if (doubleClick) OnProductDoubleClick(button == Qt::RightButton);
          });
  connect(ui_->vacationsList, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) {
            if (doubleClick && ui_->vacationsList->GetSelectionMark() >= 0) OnEditVacation();
          });
  connect(ui_->presentedList, &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ui_->presentedList->SortByColumn(column, presented_, static_cast<int>(presented_.size()));
  });
  connect(ui_->groupsList, &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ui_->groupsList->SortByColumn(column, gruppen_, static_cast<int>(gruppen_.size()));
  });
  connect(ui_->productsList, &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ui_->productsList->SortByColumn(column, produkte_, static_cast<int>(produkte_.size()));
  });
  connect(ui_->vacationsList, &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ui_->vacationsList->SortByColumn(column, urlaube_, static_cast<int>(urlaube_.size()));
  });
}

bool CTerminServiceDialog::OnInitDialog() {
  SetUpLists();
  SetIconsAndTips();
  SetUntinted({ui_->statusCombo, ui_->turnoverEdit});
  GatherCandidates();
  CSectionTyping::Install(ui_->timeEdit);
  const GlobalConstants& constants = GlobalConstants::Get();
  Calendar()->setDateRange(ToQDate(constants.MinDate), ToQDate(constants.MaxDate));
  // The first exchange notifies as it fills the controls; nothing may read
  // them back (the option's check box) before they show the card's values.
  updating_ = true;
  CBasisDialog::OnInitDialog();
  SetWindowCaption(this, ToQString(termin_service_rules::CardCaption(kunde_)));
  Calendar()->setSelectedDate(ToQDate(selectedDay_));
  updating_ = false;
  FillCalendar(true);
  FillPresentedGroups(true);
  ShowAppointment();
  return true;
}

// The remarks of every stored appointment and the destinations of every
// stored vacation, gathered once while the card is open.
void CTerminServiceDialog::GatherCandidates() {
  const CDatabaseSet& db = doc_->Databases;
  for (int i = 0; i < db.Termine.GetCount(); ++i) {
    ui_->remarksEdit->AddCandidate(db.Termine.At(i).GetBemerkungen());
  }
  urlaub_rules::AddDestinations(destinations_, db.Urlaube);
}

void CTerminServiceDialog::FillCalendar(bool reload) {
  updating_ = true;
  if (reload) {
    termine_ = termin_service_rules::AppointmentsOf(doc_->Databases, kunde_.GetKundenNr());
    QComboBox* combo = ui_->appointmentsCombo;
    combo->clear();
    for (const CTermin& termin : termine_) {
      combo->addItem(AppointmentStatusImage(FlagToIndex(termin.GetStatus(), CTermin::kStatusCount)),
                     ToQString(CStr(" ") + termin.GetFieldText(7) + " "));
    }
  }
  Calendar()->setSelectedDate(ToQDate(selectedDay_));
  MarkCalendarDays();
  shown_ = termin_service_rules::AppointmentOnDay(termine_, selectedDay_);
  ui_->appointmentsCombo->setCurrentIndex(shown_);
  updating_ = false;
}

void CTerminServiceDialog::MarkCalendarDays() {
  CMonthCalendar* calendar = Calendar();
  const CDatum windowStart = DayStart(calendar->FirstShownDay());
  const QDate last = calendar->LastShownDay();
  const CDatum windowEnd(last.year(), last.month(), last.day(), 23, 59, 59);
  std::vector<std::uint32_t> masks(static_cast<std::size_t>(calendar->ShownMonthCount()), 0);
  MarkAppointmentDays(masks, termine_, windowStart, windowEnd);
  if (viewUrl_ != 0) {
    MarkVacationDays(masks, doc_->Databases.GetUrlaubeOfKunde(kunde_.GetKundenNr()), windowStart,
                     windowEnd);
  }
  calendar->SetDayStates(masks);
}

void CTerminServiceDialog::FillPresentedGroups(bool reload) {
  // The fill notifies a selection change; the controls are not read here.
  const QScopedValueRollback<bool> filling(updating_, true);
  const CDatabaseSet& db = doc_->Databases;
  if (reload) {
    presented_.clear();
    for (const CTerminCardRow& row :
         db.GetPresentedGruppen(kunde_.GetKundenNr(), CDatabaseData::kDataFilter)) {
      presented_.emplace_back(row);
    }
  }
  ui_->presentedList->FillList(presented_, static_cast<int>(presented_.size()), -1);
  ui_->presentedList->UpdateSortArrows();
  ui_->presentedBox->setTitle(ToQString(db.GetGruppenSummaryCaption(CDatabaseData::kDataFilter)));
}

void CTerminServiceDialog::ShowAppointment() {
  // Filling the lists notifies; the controls are read only once they show
  // the working appointment.
  updating_ = true;
  template_ = CTermin::CTermin_ForKunde(kunde_, selectedDay_);
  working_ = shown_ < 0 ? template_ : termine_[static_cast<std::size_t>(shown_)];
  ui_->appointmentBox->setTitle(ToQString(
      termin_service_rules::HeaderText(shown_, static_cast<int>(termine_.size()))));
  produkte_ = termin_service_rules::SoldProducts(doc_->Databases, working_);
  ui_->productsList->FillList(produkte_, static_cast<int>(produkte_.size()), -1);
  ui_->turnoverEdit->setText(ToQString(working_.GetFieldText(9)));
  FillAppointmentGroups();
  FillVacations();
  UpdateData(false);
  updating_ = false;
  UpdateState(false);
}

void CTerminServiceDialog::FillAppointmentGroups() {
  gruppen_ = termin_service_rules::PresentedGroups(doc_->Databases, working_);
  ui_->groupsList->FillList(gruppen_, static_cast<int>(gruppen_.size()), -1);
}

void CTerminServiceDialog::FillVacations() {
  urlaube_ = doc_->Databases.GetUrlaubeOfKunde(kunde_.GetKundenNr());
  ui_->vacationsList->FillList(urlaube_, static_cast<int>(urlaube_.size()), -1);
  if (viewUrl_ != 0) MarkCalendarDays();
}

void CTerminServiceDialog::DoDataExchange(CDataExchange& dx) {
  // Loading one control notifies; the others are not read back before they
  // are loaded (the option of the check box would be lost).
  const QScopedValueRollback<bool> loading(updating_, updating_ || !dx.save);
  QComboBox* statusCombo = ui_->statusCombo;
  int status = working_.GetStatus();
  if (dx.save) {
    status = statusCombo->currentIndex() < 0 ? -1 : 1 << statusCombo->currentIndex();
  } else {
    statusCombo->setCurrentIndex(FlagToIndex(status, CTermin::kStatusCount));
  }
  QComboBox* topicCombo = ui_->topicCombo;
  CStr topic = working_.GetThema();
  if (dx.save) {
    topic = FromQString(topicCombo->currentText().left(kMaxTopic));
    topic.Trim();
  } else {
    topicCombo->setEditText(ToQString(topic));
  }
  CStr remarks = working_.GetBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kMaxRemarks);
  QCheckBox* check = ui_->showVacationsCheck;
  QTimeEdit* time = ui_->timeEdit;
  if (!dx.save) {
    CDatum date = working_.GetDatum();
    DDX_DatePicker(dx, ui_->datePicker, nullptr, date, QStringLiteral("dd.MM.yyyy"), true);
    ui_->datePicker->setDate(ToQDate(date));
    time->setTime(QTime(working_.GetDatum().GetHour(), working_.GetDatum().GetMinute()));
    check->setChecked(viewUrl_ != 0);
    return;
  }
  viewUrl_ = check->isChecked() ? 1 : 0;
  if (dx.failed) return;
  const CDatum day = DayStart(ui_->datePicker->date());
  working_.SetStatus(status);
  working_.SetThema(topic);
  working_.SetBemerkungen(remarks);
  working_.SetDatum(
      termin_service_rules::TakenDate(day, time->time().hour(), time->time().minute(), status));
}

// One appointment per customer and day; a stored appointment with sales may
// not move after the earliest purchase booked at it.
bool CTerminServiceDialog::DateCheckPassed() const {
  const CTermin* stored = shown_ < 0 ? nullptr : &termine_[static_cast<std::size_t>(shown_)];
  return termin_service_rules::DateCheckPassed(doc_->Databases, kunde_, stored, working_);
}

void CTerminServiceDialog::UpdateState(bool exchange) {
  if (updating_) return;
  if (exchange) UpdateData(true);
  const bool passed = DateCheckPassed();
  ui_->conflictIcon->setVisible(!passed);
  EnableControls(working_.IsValid() && passed);
}

// The group number of the marked row of the presented groups; none without.
std::optional<short> CTerminServiceDialog::MarkedPresentedGroup() const {
  const int row = ui_->presentedList->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(presented_.size())) return std::nullopt;
  return presented_[static_cast<std::size_t>(row)].Row().GetGruppenNr();
}

void CTerminServiceDialog::EnableControls(bool valid) {
  const CDatabaseSet& db = doc_->Databases;
  TerminCardState state;
  state.valid = valid;
  state.isNew = shown_ < 0;
  termin_service_rules::TakeAppointments(
      state, working_, shown_ < 0 ? template_ : termine_[static_cast<std::size_t>(shown_)]);
  state.hasAppointments = !termine_.empty();
  state.onToday = Calendar()->selectedDate() == ToQDate(CDatum::GetToday(true));
  state.appointmentsFull = db.Termine.IsFull();
  state.vacationsFull = db.Urlaube.IsFull();
  state.vacationMarked = ui_->vacationsList->GetSelectionMark() >= 0;
  state.groupAddable = termin_service_rules::IsGroupAddable(working_, MarkedPresentedGroup());
  state.groupMarked = ui_->groupsList->GetSelectionMark() >= 0;
  state_ = state;
  ApplyControls(termin_service_rules::ControlsFor(state));
  ColourCalendar(state.modified);
}

void CTerminServiceDialog::ApplyControls(const termin_service_rules::TerminCardControls& c) {
  const std::pair<QWidget*, bool> ruled[] = {
      {ui_->appointmentsCombo, c.appointments},
      {ui_->todayButton, c.today},
      {ui_->appointmentCalendar, c.calendar},
      {ui_->statusCombo, c.status},
      {ui_->timeEdit, c.time},
      {ui_->restoreButton, c.restore},
      {ui_->deleteButton, c.deleteAppointment},
      {ui_->saveButton, c.save},
      {ui_->newVacationButton, c.addVacation},
      {ui_->editVacationButton, c.editVacation},
      {ui_->deleteVacationButton, c.deleteVacation},
      {ui_->addGroupButton, c.addGroup},
      {ui_->removeGroupButton, c.removeGroup},
  };
  for (const auto& [widget, enabled] : ruled) widget->setEnabled(enabled);
}

// While the appointment is modified the days lie on the button face and the
// month title is dimmed as an inactive window's caption; otherwise the
// calendar takes the colours of the system.
void CTerminServiceDialog::ColourCalendar(bool modified) {
  CMonthCalendar* calendar = Calendar();
  auto* title = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
  if (!modified) {
    calendar->setPalette(QPalette());
    if (title != nullptr) title->setPalette(QPalette());
    return;
  }
  const QPalette system = QApplication::palette();
  QPalette days = calendar->palette();
  for (auto role : {QPalette::Base, QPalette::AlternateBase, QPalette::Window}) {
    days.setColor(role, system.color(QPalette::Button));
  }
  calendar->setPalette(days);
  QWidget* titleWidget = title != nullptr ? title : calendar;
  QPalette caption = titleWidget->palette();
  caption.setColor(QPalette::HighlightedText, Dimmed(system.color(QPalette::HighlightedText),
                                                     system.color(QPalette::Highlight)));
  titleWidget->setPalette(caption);
}

void CTerminServiceDialog::SelectDay(const QDate& day) {
  if (updating_ || !day.isValid()) return;
  selectedDay_ = DayStart(day);
  FillCalendar(false);
  ShowAppointment();
}

void CTerminServiceDialog::OnAddGroup() {
  const int row = ui_->presentedList->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(presented_.size())) return;
  const CTerminCardRow& presented = presented_[static_cast<std::size_t>(row)].Row();
  working_.AddGruppe(presented.GetGruppenNr(), presented.GetGruppenName());
  FillAppointmentGroups();
  UpdateState(true);
}

void CTerminServiceDialog::OnRemoveGroup() {
  const int row = ui_->groupsList->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(gruppen_.size())) return;
  working_.RemoveGruppe(gruppen_[static_cast<std::size_t>(row)].GetGruppenNr());
  FillAppointmentGroups();
  UpdateState(true);
}

void CTerminServiceDialog::OnProductDoubleClick(bool right) {
  const auto& open = doc_->Entries.OpenUmsatzKarte;
  if (termin_service_rules::HoldsChanges(state_) || !open) {
    CRefusalSign::Show(ui_->productsList,
                       QStringLiteral("Bitte zuerst die Termindaten speichern oder wiederherstellen"));
    return;
  }
  const termin_service_rules::SaleToOpen chosen = termin_service_rules::SaleOfProductRow(
      doc_->Databases, kunde_, working_, produkte_, ui_->productsList->GetSelectionMark(), right);
  if (!chosen.found) {
    CRefusalSign::Show(ui_->productsList, ToQString(CStr(termin_service_rules::kNoSaleText)));
    return;
  }
  open(*doc_, chosen.isNew, &chosen.sale);
  ReloadAll();
}

void CTerminServiceDialog::OnAddVacation() { RunVacationDialog(nullptr); }

void CTerminServiceDialog::OnEditVacation() {
  const int row = ui_->vacationsList->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(urlaube_.size())) return;
  const CUrlaub stored = urlaube_[static_cast<std::size_t>(row)];
  RunVacationDialog(&stored);
}

// The vacation dialog on the stored vacation, or on a new one of the
// customer (stored null); a saved destination completes the next ones.
void CTerminServiceDialog::RunVacationDialog(const CUrlaub* stored) {
  CUrlaubDialog dialog(doc_->Databases,
                       stored != nullptr ? *stored : CUrlaub::CUrlaub_ForKunde(kunde_), this);
  dialog.SetDestinationCandidates(destinations_);
  if (dialog.DoModal() == kIdOk &&
      urlaub_rules::SaveUrlaub(doc_->Databases, stored, dialog.GetUrlaub()) != 0) {
    destinations_.Add(dialog.GetUrlaub().GetReiseziel());
  }
  FillVacations();
  UpdateState(true);
}

void CTerminServiceDialog::OnDeleteVacation() {
  const int row = ui_->vacationsList->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(urlaube_.size())) return;
  if (Ask("Möchten Sie diese Kundenurlaubsdaten jetzt löschen?", "Kundenurlaubsdaten löschen ...")) {
    doc_->Databases.DeleteUrlaub(urlaube_[static_cast<std::size_t>(row)], true);
  }
  FillVacations();
  UpdateState(true);
}

void CTerminServiceDialog::OnSave() {
  if (!UpdateData(true)) return;
  CDatabaseSet& db = doc_->Databases;
  if (shown_ >= 0) {
    const PromptAnswer answer = Platform::GetPrompts().Ask(
        "Möchten Sie diesen Termindatensatz jetzt speichern?", "Termindaten speichern ...",
        PromptIcon::Question, PromptButtons::YesNoCancel);
    if (answer == PromptAnswer::Cancel) return;
    if (answer == PromptAnswer::No) {
      ShowAppointment();
      return;
    }
  }
  const bool takeKundeSeit = AskKundeSeit();
  const CTermin* stored = shown_ < 0 ? nullptr : &termine_[static_cast<std::size_t>(shown_)];
  if (!termin_service_rules::SaveTermin(db, kunde_, stored, working_, takeKundeSeit)) return;
  ui_->remarksEdit->AddCandidate(working_.GetBemerkungen());
  kunde_ = db.Kunden.GetByNumber(kunde_.GetKundenNr());
  selectedDay_ = working_.GetDatum().GetDatePart();
  ReloadAll();
}

// Whether "Kunde seit" takes the day of the done appointment being saved.
bool CTerminServiceDialog::AskKundeSeit() {
  namespace rules = termin_service_rules;
  const CDatum earliest = doc_->Databases.Termine.GetEarliestDate(kunde_.GetKundenNr(), 1);
  if (!rules::OffersKundeSeit(kunde_, working_, earliest)) return false;
  return Ask(rules::KundeSeitQuestion(kunde_, working_, earliest), rules::kKundeSeitCaption);
}

void CTerminServiceDialog::OnRestore() {
  if (Ask("Sollen die Änderungen verworfen und der ursprüngliche Datensatz wieder hergestellt "
          "werden?",
          "Termindaten wiederherstellen ...")) {
    ShowAppointment();
  }
}

void CTerminServiceDialog::OnDelete() {
  if (shown_ < 0) return;
  if (!Ask("Möchten Sie diese Termindaten jetzt löschen?", "Termindaten löschen ...")) return;
  doc_->Databases.DeleteTermin(termine_[static_cast<std::size_t>(shown_)], true);
  ReloadAll();
}

void CTerminServiceDialog::ReloadAll() {
  FillCalendar(true);
  FillPresentedGroups(true);
  ShowAppointment();
}

void CTerminServiceDialog::OnCancel() {
  if (termin_service_rules::HoldsChanges(state_)) {
    const PromptAnswer answer = Platform::GetPrompts().Ask(
        "Wenn Sie die Terminservicekarte schließen, gehen alle nicht gespeicherten Daten "
        "verloren!\n\nWählen Sie \"Ok\" um die Terminservicekarte jetzt zu schließen ohne die "
        "Daten zu speichern.\nWählen Sie \"Abbrechen\" um zur Terminservicekarte zurückzukehren.",
        "Terminservicekarte schließen ...", PromptIcon::Warning, PromptButtons::OkCancel);
    if (answer != PromptAnswer::Ok) return;
  }
  for (const ListLayout& list : kLists) ((*ui_).*list.list)->SaveLayout(kSection, list.prefix);
  Platform::GetProfile().WriteInt(kSection, "ViewUrl", viewUrl_);
  CBasisDialog::OnCancel();
}

CTermin CTerminServiceDialog::GetCurrentTermin() const {
  return shown_ < 0 ? CTermin() : termine_[static_cast<std::size_t>(shown_)];
}
