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

struct ListLayout {
  int id;
  const char* prefix;
};

constexpr std::array<ListLayout, 4> kLists{{{CTerminServiceDialog::kPresented, "VorList"},
                                          {CTerminServiceDialog::kGroups, "GrpList"},
                                          {CTerminServiceDialog::kProducts, "ProList"},
                                          {CTerminServiceDialog::kVacations, "UrlList"}}};

using termin_service::kGroupColumns;
using termin_service::kPresentedColumns;
using termin_service::kProductColumns;
using termin_service::kVacationColumns;

struct ButtonLook {
  int id;
  int icon;
  const char* tip;
};

constexpr std::array<ButtonLook, 5> kButtonLooks{{
    {CTerminServiceDialog::kRestore, 286, "Termindaten wiederherstellen"},
    {CTerminServiceDialog::kDelete, 238, "Termindaten löschen"},
    {CTerminServiceDialog::kHelp, 251, "Hilfe zur Terminservicekarte"},
    {CTerminServiceDialog::kSave, 271, "Termindaten speichern"},
    {CBasisDialog::kIdCancel, 233, "Terminservicekarte schließen"},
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
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetUpControls();
  ConnectControls();
}

CTerminServiceDialog::~CTerminServiceDialog() = default;

CSortListCtrl* CTerminServiceDialog::List(int id) const { return Control<CSortListCtrl>(id); }

CMonthCalendar* CTerminServiceDialog::Calendar() const { return Control<CMonthCalendar>(kCalendar); }

void CTerminServiceDialog::SetUpControls() {
  auto* appointments = Control<QComboBox>(kAppointments);
  appointments->setIconSize(QSize(kAppointmentStatusImageSize, kAppointmentStatusImageSize));
  FillCombo(this, kStatus, GlobalConstants::Get().AppointmentStatusNames);
  auto* topic = Control<QComboBox>(kTopic);
  QStringList topics;
  for (const char* text : AppointmentTopics) topics << QString::fromUtf8(text);
  topics.sort();
  topic->addItems(topics);
  topic->setCurrentIndex(-1);
  Control<QLabel>(kCurrency)->setText(ToQString(GlobalConstants::Get().CurrencySuffix));
  auto* conflict = Control<QLabel>(kConflict);
  conflict->setPixmap(QIcon::fromTheme(ButtonIconName(kWarningIcon)).pixmap(kWarningSize));
  conflict->hide();
}

// Buttons keep their texts beside the pictures; Enter presses none of them.
void CTerminServiceDialog::SetIconsAndTips() {
  tips_.Create(this);
  for (const ButtonLook& look : kButtonLooks) {
    SetButtonIcon(this, look.id, look.icon);
    tips_.AddControlTool(look.id, QString::fromUtf8(look.tip));
  }
  for (QPushButton* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void CTerminServiceDialog::SetUpLists() {
  CSortListCtrl* presented = List(kPresented);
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
  CSortListCtrl* groups = List(kGroups);
  InsertCardListColumns(groups, kGroupColumns);
  groups->GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  groups->SetTypeAheadColumn(1);
  groups->SetSingleSelection(true);
  CSortListCtrl* products = List(kProducts);
  InsertCardListColumns(products, kProductColumns);
  products->GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  products->SetTypeAheadColumn(1);
  products->SetTintedBkColor();
  CSortListCtrl* vacations = List(kVacations);
  InsertCardListColumns(vacations, kVacationColumns);
  vacations->GetSortKeys().Set(6, 7, 0, 1, 1, 1);
  vacations->SetTypeAheadColumn(2);
  vacations->SetSingleSelection(true);
  for (const ListLayout& list : kLists) List(list.id)->LoadLayout(kSection, list.prefix);
}

void CTerminServiceDialog::ConnectControls() {
  OnClicked(kSave, [this] { OnSave(); });
  OnClicked(kRestore, [this] { OnRestore(); });
  OnClicked(kDelete, [this] { OnDelete(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  OnClicked(kAddGroup, [this] { OnAddGroup(); });
  OnClicked(kRemoveGroup, [this] { OnRemoveGroup(); });
  OnClicked(kAddVacation, [this] { OnAddVacation(); });
  OnClicked(kEditVacation, [this] { OnEditVacation(); });
  OnClicked(kDeleteVacation, [this] { OnDeleteVacation(); });
  OnClicked(kToday, [this] { SelectDay(ToQDate(CDatum::GetToday(true))); });
  OnClicked(kShowVacations, [this] {
    UpdateState(true);
    FillCalendar(false);
  });
  auto update = [this] { UpdateState(true); };
  connect(Control<QComboBox>(kStatus), &QComboBox::currentIndexChanged, this, update);
  connect(Control<QComboBox>(kTopic), &QComboBox::editTextChanged, this, update);
  connect(Control<QPlainTextEdit>(kRemarks), &QPlainTextEdit::textChanged, this, update);
  connect(Control<QDateTimeEdit>(kDate), &QDateTimeEdit::dateTimeChanged, this, update);
  connect(Control<QTimeEdit>(kTime), &QDateTimeEdit::dateTimeChanged, this, update);
  connect(Calendar(), &QCalendarWidget::selectionChanged, this,
          [this] { SelectDay(Calendar()->selectedDate()); });
  connect(Calendar(), &CMonthCalendar::ShownMonthsChanged, this, [this] {
    if (!updating_) MarkCalendarDays();
  });
  connect(Control<QComboBox>(kAppointments), &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(termine_.size())) {
      SelectDay(ToQDate(termine_[static_cast<std::size_t>(index)].GetDatum()));
    }
  });
  for (int id : {kPresented, kGroups, kVacations}) {
    connect(List(id), &CSortListCtrl::ItemChanged, this, update);
  }
  connect(List(kPresented), &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) {
            if (!doubleClick) return;
            if (termin_service_rules::IsEnabled(kAddGroup, state_)) {
              OnAddGroup();
            } else {
              CRefusalSign::Show(List(kPresented), QStringLiteral("Diese Produktgruppe ist schon eingetragen"));
            }
          });
  connect(List(kProducts), &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton button, bool doubleClick) {
            if (doubleClick) OnProductDoubleClick(button == Qt::RightButton);
          });
  connect(List(kVacations), &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) {
            if (doubleClick && List(kVacations)->GetSelectionMark() >= 0) OnEditVacation();
          });
  connect(List(kPresented), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List(kPresented)->SortByColumn(column, presented_, static_cast<int>(presented_.size()));
  });
  connect(List(kGroups), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List(kGroups)->SortByColumn(column, gruppen_, static_cast<int>(gruppen_.size()));
  });
  connect(List(kProducts), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List(kProducts)->SortByColumn(column, produkte_, static_cast<int>(produkte_.size()));
  });
  connect(List(kVacations), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    List(kVacations)->SortByColumn(column, urlaube_, static_cast<int>(urlaube_.size()));
  });
}

bool CTerminServiceDialog::OnInitDialog() {
  SetUpLists();
  SetIconsAndTips();
  SetUntintedIds({kStatus, kTurnover});
  GatherCandidates();
  CSectionTyping::Install(Control<QTimeEdit>(kTime));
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
    remarksEdit_->AddCandidate(db.Termine.At(i).GetBemerkungen());
  }
  urlaub_rules::AddDestinations(destinations_, db.Urlaube);
}

void CTerminServiceDialog::FillCalendar(bool reload) {
  updating_ = true;
  if (reload) {
    termine_ = termin_service_rules::AppointmentsOf(doc_->Databases, kunde_.GetKundenNr());
    auto* combo = Control<QComboBox>(kAppointments);
    combo->clear();
    for (const CTermin& termin : termine_) {
      combo->addItem(AppointmentStatusImage(FlagToIndex(termin.GetStatus(), CTermin::kStatusCount)),
                     ToQString(CStr(" ") + termin.GetFieldText(7) + " "));
    }
  }
  Calendar()->setSelectedDate(ToQDate(selectedDay_));
  MarkCalendarDays();
  shown_ = termin_service_rules::AppointmentOnDay(termine_, selectedDay_);
  Control<QComboBox>(kAppointments)->setCurrentIndex(shown_);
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
  List(kPresented)->FillList(presented_, static_cast<int>(presented_.size()), -1);
  List(kPresented)->UpdateSortArrows();
  Control<QGroupBox>(kPresentedBox)
      ->setTitle(ToQString(db.GetGruppenSummaryCaption(CDatabaseData::kDataFilter)));
}

void CTerminServiceDialog::ShowAppointment() {
  // Filling the lists notifies; the controls are read only once they show
  // the working appointment.
  updating_ = true;
  template_ = CTermin::CTermin_ForKunde(kunde_, selectedDay_);
  working_ = shown_ < 0 ? template_ : termine_[static_cast<std::size_t>(shown_)];
  Control<QGroupBox>(kHeader)->setTitle(ToQString(
      termin_service_rules::HeaderText(shown_, static_cast<int>(termine_.size()))));
  produkte_ = termin_service_rules::SoldProducts(doc_->Databases, working_);
  List(kProducts)->FillList(produkte_, static_cast<int>(produkte_.size()), -1);
  Control<QLineEdit>(kTurnover)->setText(ToQString(working_.GetFieldText(9)));
  FillAppointmentGroups();
  FillVacations();
  UpdateData(false);
  updating_ = false;
  UpdateState(false);
}

void CTerminServiceDialog::FillAppointmentGroups() {
  gruppen_ = termin_service_rules::PresentedGroups(doc_->Databases, working_);
  List(kGroups)->FillList(gruppen_, static_cast<int>(gruppen_.size()), -1);
}

void CTerminServiceDialog::FillVacations() {
  urlaube_ = doc_->Databases.GetUrlaubeOfKunde(kunde_.GetKundenNr());
  List(kVacations)->FillList(urlaube_, static_cast<int>(urlaube_.size()), -1);
  if (viewUrl_ != 0) MarkCalendarDays();
}

void CTerminServiceDialog::DoDataExchange(CDataExchange& dx) {
  // Loading one control notifies; the others are not read back before they
  // are loaded (the option of the check box would be lost).
  const QScopedValueRollback<bool> loading(updating_, updating_ || !dx.save);
  auto* statusCombo = Control<QComboBox>(kStatus);
  int status = working_.GetStatus();
  if (dx.save) {
    status = statusCombo->currentIndex() < 0 ? -1 : 1 << statusCombo->currentIndex();
  } else {
    statusCombo->setCurrentIndex(FlagToIndex(status, CTermin::kStatusCount));
  }
  auto* topicCombo = Control<QComboBox>(kTopic);
  CStr topic = working_.GetThema();
  if (dx.save) {
    topic = FromQString(topicCombo->currentText().left(kMaxTopic));
    topic.Trim();
  } else {
    topicCombo->setEditText(ToQString(topic));
  }
  CStr remarks = working_.GetBemerkungen();
  DDX_TextTrim(dx, this, kRemarks, remarks, kMaxRemarks);
  auto* check = Control<QCheckBox>(kShowVacations);
  auto* time = Control<QTimeEdit>(kTime);
  if (!dx.save) {
    CDatum date = working_.GetDatum();
    DDX_DatePicker(dx, this, kDate, date, QStringLiteral("dd.MM.yyyy"), true);
    Control<QDateTimeEdit>(kDate)->setDate(ToQDate(date));
    time->setTime(QTime(working_.GetDatum().GetHour(), working_.GetDatum().GetMinute()));
    check->setChecked(viewUrl_ != 0);
    return;
  }
  viewUrl_ = check->isChecked() ? 1 : 0;
  if (dx.failed) return;
  const CDatum day = DayStart(Control<QDateTimeEdit>(kDate)->date());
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
  Control<QWidget>(kConflict)->setVisible(!passed);
  EnableControls(working_.IsValid() && passed);
}

// The group number of the marked row of the presented groups; none without.
std::optional<short> CTerminServiceDialog::MarkedPresentedGroup() const {
  const int row = List(kPresented)->GetSelectionMark();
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
  state.vacationMarked = List(kVacations)->GetSelectionMark() >= 0;
  state.groupAddable = termin_service_rules::IsGroupAddable(working_, MarkedPresentedGroup());
  state.groupMarked = List(kGroups)->GetSelectionMark() >= 0;
  state_ = state;
  for (int id : termin_service_rules::kRuledControls) {
    Control<QWidget>(id)->setEnabled(termin_service_rules::IsEnabled(id, state));
  }
  ColourCalendar(state.modified);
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
  const int row = List(kPresented)->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(presented_.size())) return;
  const CTerminCardRow& presented = presented_[static_cast<std::size_t>(row)].Row();
  working_.AddGruppe(presented.GetGruppenNr(), presented.GetGruppenName());
  FillAppointmentGroups();
  UpdateState(true);
}

void CTerminServiceDialog::OnRemoveGroup() {
  const int row = List(kGroups)->GetSelectionMark();
  if (row < 0 || row >= static_cast<int>(gruppen_.size())) return;
  working_.RemoveGruppe(gruppen_[static_cast<std::size_t>(row)].GetGruppenNr());
  FillAppointmentGroups();
  UpdateState(true);
}

void CTerminServiceDialog::OnProductDoubleClick(bool right) {
  const auto& open = doc_->Entries.OpenUmsatzKarte;
  if (termin_service_rules::HoldsChanges(state_) || !open) {
    CRefusalSign::Show(List(kProducts),
                       QStringLiteral("Bitte zuerst die Termindaten speichern oder wiederherstellen"));
    return;
  }
  const termin_service_rules::SaleToOpen chosen = termin_service_rules::SaleOfProductRow(
      doc_->Databases, kunde_, working_, produkte_, List(kProducts)->GetSelectionMark(), right);
  if (!chosen.found) {
    CRefusalSign::Show(List(kProducts), ToQString(CStr(termin_service_rules::kNoSaleText)));
    return;
  }
  open(*doc_, chosen.isNew, &chosen.sale);
  ReloadAll();
}

void CTerminServiceDialog::OnAddVacation() { RunVacationDialog(nullptr); }

void CTerminServiceDialog::OnEditVacation() {
  const int row = List(kVacations)->GetSelectionMark();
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
  const int row = List(kVacations)->GetSelectionMark();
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
  remarksEdit_->AddCandidate(working_.GetBemerkungen());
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
  for (const ListLayout& list : kLists) List(list.id)->SaveLayout(kSection, list.prefix);
  Platform::GetProfile().WriteInt(kSection, "ViewUrl", viewUrl_);
  CBasisDialog::OnCancel();
}

CTermin CTerminServiceDialog::GetCurrentTermin() const {
  return shown_ < 0 ? CTermin() : termine_[static_cast<std::size_t>(shown_)];
}
