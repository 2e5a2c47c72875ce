#include "CKundenKarteDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "CardListColumns.h"
#include "KundenKarteColumns.h"
#include "CKennzahlZeile.h"
#include "CKinderDialog.h"
#include "CKundenDruckDialog.h"
#include "CKundenNrModel.h"
#include "CNeuerKundeDialog.h"
#include "CUmsatzKarteDialog.h"
#include "IndicatorTable.h"
#include "KundenExchange.h"
#include "KundenKartePrintout.h"
#include "KundenKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "app/CMailRecipients.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/CAutoEdit.h"
#include "ui/CSortListCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/ScreenFit.h"
#include "ui/WindowCaption.h"
#include "ui_CKundenKarteDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "KunDlg";
constexpr const char* kDateFormat = "dd.MM.yyyy";

struct TextField {
  int id;
  const CStr& (CKunde::*get)() const;
  void (CKunde::*set)(const CStr&);
  int maxChars;
};

constexpr std::array<TextField, 15> kTextFields{{
    {1102, &CKunde::GetVorname, &CKunde::SetVorname, CKundenKarteDialog::kMaxChars},
    {1103, &CKunde::GetNachname, &CKunde::SetNachname, CKundenKarteDialog::kMaxChars},
    {1104, &CKunde::GetGeburtsname, &CKunde::SetGeburtsname, CKundenKarteDialog::kMaxChars},
    {1105, &CKunde::GetStrasse, &CKunde::SetStrasse, CKundenKarteDialog::kMaxChars},
    {1106, &CKunde::GetPlz, &CKunde::SetPlz, CKundenKarteDialog::kMaxChars},
    {1107, &CKunde::GetOrt, &CKunde::SetOrt, CKundenKarteDialog::kMaxChars},
    {1109, &CKunde::GetTelefon1, &CKunde::SetTelefon1, CKundenKarteDialog::kMaxChars},
    {1110, &CKunde::GetTelefon2, &CKunde::SetTelefon2, CKundenKarteDialog::kMaxChars},
    {1111, &CKunde::GetTelefon3, &CKunde::SetTelefon3, CKundenKarteDialog::kMaxChars},
    {1112, &CKunde::GetEmail, &CKunde::SetEmail, CKundenKarteDialog::kMaxChars},
    {1114, &CKunde::GetBeruf, &CKunde::SetBeruf, CKundenKarteDialog::kMaxChars},
    {1116, &CKunde::GetPartnerVorname, &CKunde::SetPartnerVorname, CKundenKarteDialog::kMaxChars},
    {1117, &CKunde::GetPartnerNachname, &CKunde::SetPartnerNachname, CKundenKarteDialog::kMaxChars},
    {1120, &CKunde::GetKontakt, &CKunde::SetKontakt, CKundenKarteDialog::kMaxChars},
    {1132, &CKunde::GetBemerkungen, &CKunde::SetBemerkungen, CKundenKarteDialog::kMaxRemarkChars},
}};

struct DateField {
  int id;
  const CDatum& (CKunde::*get)() const;
  void (CKunde::*set)(const CDatum&);
};

constexpr std::array<DateField, 9> kDateFields{{
    {1113, &CKunde::GetGeburtsdatum, &CKunde::SetGeburtsdatum},
    {1118, &CKunde::GetPartnerGeburtsdatum, &CKunde::SetPartnerGeburtsdatum},
    {1119, &CKunde::GetHochzeitsdatum, &CKunde::SetHochzeitsdatum},
    {1121, &CKunde::GetLetzterKontakt, &CKunde::SetLetzterKontakt},
    {1122, &CKunde::GetNaechsterKontakt, &CKunde::SetNaechsterKontakt},
    {1123, &CKunde::GetKundeSeit, &CKunde::SetKundeSeit},
    {1129, &CKunde::GetTaDatum, &CKunde::SetTaDatum},
    {1130, &CKunde::GetGvDatum, &CKunde::SetGvDatum},
    {1131, &CKunde::GetGpDatum, &CKunde::SetGpDatum},
}};

// The read-only edits 1124 to 1128 show customer fields 27 to 31.
constexpr int kFirstDerivedEdit = 1124;
constexpr int kFirstDerivedField = 27;
constexpr int kDerivedCount = 5;

using kunden_karte::kChildColumns;
using kunden_karte::kIndicatorColumns;
using kunden_karte::kPurchaseColumns;

// An OK/Cancel question with the information icon; true on OK.
bool AskToTakeOver(const CStr& text, const CStr& caption) {
  return Platform::GetPrompts().Ask(text, caption, PromptIcon::Information,
                                    PromptButtons::OkCancel) == PromptAnswer::Ok;
}

using kunden_karte_rules::LinkText;

}  // namespace

CKundenKarteDialog::CKundenKarteDialog(CPelkDoc* doc, const CKunde& kunde, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, kunde, isNew),
      ui_(std::make_unique<Ui::CKundenKarteDialog>()) {
  ui_->setupUi(CardArea());
  BindControls(*ui_);
  setWindowTitle(QStringLiteral("Kundenkarteikarte"));
  numberEdit_->SetFormat(5, 0, false);
  partnerNumbers_ = new CKundenNrModel(this);
  QComboBox* partner = PartnerCombo();
  partner->setModel(partnerNumbers_);
  // The entries are never measured one by one: there may be 90000.
  partner->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  partner->setMinimumContentsLength(6);
  FitHeights();
  LoadCards(kunde);
  ConnectControls();
}

CKundenKarteDialog::~CKundenKarteDialog() = default;

// The card fits a screen of 1024 pixels: the remarks and lists get a
// height that shows a few lines each (the key figures exactly their rows,
// once their columns are in).
void CKundenKarteDialog::FitHeights() {
  remarksEdit_->setMaximumHeight(110);
  List(kChildren)->setMaximumHeight(130);
  List(kPurchases)->setMaximumHeight(180);
}

CSortListCtrl* CKundenKarteDialog::List(int id) const { return Control<CSortListCtrl>(id); }

QComboBox* CKundenKarteDialog::PartnerCombo() const { return partnerCombo_; }

// ---------------------------------------------------------------------------
// Set-up

bool CKundenKarteDialog::OnInitDialog() {
  showing_ = true;
  SetUntintedIds({kSlider, kPartnerVorname, kPartnerNachname, 1124, 1125, 1126, 1127, 1128});
  CKarteikarteDialog::OnInitDialog();
  SetIconsAndTips();
  AddCandidates();
  FillCombo(this, kStatus, GlobalConstants::Get().CustomerStatusNames);
  InsertColumns();
  KeepFiguresWhole();
  TakeCustomerNumbers();
  UpdateSlider();
  ShowCard();
  return true;
}

void CKundenKarteDialog::SetIconsAndTips() {
  for (const auto& [id, icon] : std::array<std::pair<int, int>, 3>{
           {{kSendMail, 258}, {kPartnerSearch, 231}, {kAnalysis, 230}}}) {
    SetButtonIcon(this, id, icon);
  }
  SetButtonIcon(this, kPeriods, 288);
  SetNewCardButton(261, QStringLiteral("Neuen Kunden anlegen"));
  tips_.AddControlTool(kPartnerSearch, QStringLiteral("Kunden suchen"));
  tips_.AddControlTool(kSkin, QStringLiteral("Hautbildanalysedialog anzeigen"));
  tips_.AddControlTool(kNutrition, QStringLiteral("Ernährungsanalysedialog anzeigen"));
  for (const auto& [id, command] :
       std::array<std::pair<int, int>, 4>{{{kSendMail, CommandId::kNachricht},
                                           {kAppointments, CommandId::kTerminservicekarte},
                                           {kAnalysis, CommandId::kKundenanalyse},
                                           {kPeriods, CommandId::kBeobachtungszeitraum}}}) {
    if (const CommandInfo* info = CommandTable::Find(command)) {
      tips_.AddControlToolRes(id, QString::fromUtf8(info->prompt));
    }
  }
  SetStaticIcon(this, kPicture, IsNewCard() ? 261 : 257);
  SetStaticIcon(this, kWarning, 169);
  Control<QWidget>(kWarning)->hide();
}

// The candidates of the ten completing edits, gathered once from all
// customers and children; the children's and partners' edits share those of
// the customers' names.
void CKundenKarteDialog::AddCandidates() {
  namespace rules = kunden_karte_rules;
  CAutoEdit* const edits[rules::kCompletingEdits] = {firstNameEdit_, lastNameEdit_, streetEdit_, postcodeEdit_,
                                                     townEdit_,      jobEdit_,      contactEdit_};
  auto candidates = rules::GatherCandidates(doc_->Databases);
  for (int i = 0; i < rules::kCompletingEdits; ++i) edits[i]->SetCandidates(std::move(candidates[i]));
  birthNameEdit_->CopyCandidates(*lastNameEdit_);
  partnerLastNameEdit_->CopyCandidates(*lastNameEdit_);
  partnerFirstNameEdit_->CopyCandidates(*firstNameEdit_);
}

// However little room the screen leaves the card, its edits of figures keep
// the width of their longest figure (a phone number of a four-digit area code
// and seven digits).
void CKundenKarteDialog::KeepFiguresWhole() {
  const QString fiveDigits = QStringLiteral("00000");
  HoldTextWhole(numberEdit_, fiveDigits);
  HoldTextWhole(postcodeEdit_, fiveDigits);
  for (const int id : {kTelefonPrivat, kTelefonMobil, kTelefonFirma}) {
    HoldTextWhole(Control<QLineEdit>(id), QStringLiteral("0000 0000000"));
  }
}

void CKundenKarteDialog::InsertColumns() {
  CSortListCtrl* children = List(kChildren);
  InsertCardListColumns(children, kChildColumns);
  children->GetSortKeys().Set(11, 12, 0, 1, 1, 1);
  children->SetTypeAheadColumn(0);
  children->SetSingleSelection(true);
  children->LoadLayout(kSection, "KinList");

  CSortListCtrl* purchases = List(kPurchases);
  InsertCardListColumns(purchases, kPurchaseColumns);
  purchases->GetSortKeys().Set(12, 6, 0, -1, 1, 1);
  purchases->SetTypeAheadColumn(1);
  purchases->SetSingleSelection(true);
  purchases->SetTintedBkColor();
  purchases->LoadLayout(kSection, "KaufList");

  CSortListCtrl* indicators = List(kIndicators);
  InsertCardListColumns(indicators, kIndicatorColumns);
  indicators->GetSortKeys().Set(0, 0, 0, 1, 1, 1);
  indicators->SetTintedBkColor();
  indicators->LoadLayout(kSection, "PiList");
  indicators->setFixedHeight(screen_fit::RowsHeight(indicators, indicator_table::kRowCount));
}

void CKundenKarteDialog::ConnectControls() {
  for (QLineEdit* edit : CardArea()->findChildren<QLineEdit*>()) {
    if (edit->isReadOnly() || edit->parent() == PartnerCombo()) continue;
    connect(edit, &QLineEdit::textEdited, this, [this] { OnFieldChanged(); });
    if (auto* autoEdit = qobject_cast<CAutoEdit*>(edit)) {
      connect(autoEdit, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
    }
  }
  connect(remarksEdit_, &QPlainTextEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(statusCombo_, &QComboBox::activated, this, [this] { OnFieldChanged(); });
  OnClicked(kSecret, [this] { OnFieldChanged(); });
  for (const DateField& field : kDateFields) {
    auto* picker = Control<QDateTimeEdit>(field.id);
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnFieldChanged(); });
    auto* check = findChild<QCheckBox*>(DatePickerCheckName(field.id));
    connect(check, &QCheckBox::clicked, this, [this] { OnFieldChanged(); });
  }
  OnClicked(kMale, [this] { OnSalutationClicked(kMale, kFemale); });
  OnClicked(kFemale, [this] { OnSalutationClicked(kFemale, kMale); });
  OnClicked(kPartnerMale, [this] { OnSalutationClicked(kPartnerMale, kPartnerFemale); });
  OnClicked(kPartnerFemale, [this] { OnSalutationClicked(kPartnerFemale, kPartnerMale); });
  connect(PartnerCombo(), &QComboBox::activated, this, [this] { OnPartnerChanged(); });
  OnClicked(kPartnerSearch, [this] { OnPartnerSearch(); });
  OnClicked(kSendMail, [this] { OnSendMail(); });
  OnClicked(kSkin, [this] { OnSkinAnalysis(); });
  OnClicked(kNutrition, [this] { OnNutritionAnalysis(); });
  OnClicked(kPeriods, [this] { OnObservationPeriod(); });
  OnClicked(kAppointments, [this] { OnAppointmentCard(); });
  OnClicked(kAnalysis, [this] { OnCustomerAnalysis(); });
  OnClicked(kAddChild, [this] { OnAddChild(); });
  OnClicked(kEditChild, [this] { OnEditChild(); });
  OnClicked(kDeleteChild, [this] { OnDeleteChild(); });
  CSortListCtrl* children = List(kChildren);
  connect(children, &CSortListCtrl::ColumnClicked, this,
          [this](int column) { OnChildColumnClick(column); });
  connect(children, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) { OnChildListNotify(doubleClick); });
  connect(children, &CSortListCtrl::ItemChanged, this, [this] { OnChildListNotify(false); });
  connect(List(kPurchases), &CSortListCtrl::ColumnClicked, this,
          [this](int column) { OnPurchaseColumnClick(column); });
  connect(List(kPurchases), &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton button, bool doubleClick) {
            if (doubleClick) OnPurchaseDblClk(button == Qt::RightButton);
          });
}

// ---------------------------------------------------------------------------
// Showing a card

void CKundenKarteDialog::ShowCard() {
  showing_ = true;
  working_ = browser_.ShowCurrent();
  SetWindowCaption(this, ToQString(kunden_karte_rules::CardCaption(working_, IsNewCard())));
  ShowLinkCounts();
  ShowAnalysisIcons();
  FillChildrenList();
  FillPartnerCombo();
  FillPurchaseList();
  FillIndicators();
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
  ScrollRemarksToEnd();
}

void CKundenKarteDialog::ShowLinkCounts() {
  const kunden_karte_rules::CustomerLinks links =
      kunden_karte_rules::CountLinks(doc_->Databases, working_.GetKundenNr());
  SetLinkCount(links.Total());
  salesLinks_->setText(ToQString(LinkText(links.sales, "Umsatzdatenlink")));
  appointmentLinks_->setText(ToQString(LinkText(links.appointments, "Termindatenlink")));
  SetButtonIcon(this, kAppointments, links.appointments > 0 ? 282 : 281);
}

void CKundenKarteDialog::ShowAnalysisIcons() {
  const kunden_karte_rules::HeldAnalyses held = kunden_karte_rules::AnalysesOf(working_);
  SetButtonIcon(this, kSkin, held.skin ? 248 : 247);
  SetButtonIcon(this, kNutrition, held.nutrition ? 250 : 249);
}

void CKundenKarteDialog::FillChildrenList() {
  const bool wasShowing = std::exchange(showing_, true);
  kinder_ = doc_->Databases.GetKinderOfKunde(GetCurrentRecord().GetKundenNr());
  List(kChildren)->FillList(kinder_, static_cast<int>(kinder_.size()), -1);
  childrenBox_->setTitle(
      ToQString(kunden_karte_rules::ChildrenCaption(static_cast<int>(kinder_.size()))));
  showing_ = wasShowing;
}

void CKundenKarteDialog::TakeCustomerNumbers() {
  const CKundeArray& kunden = doc_->Databases.Kunden;
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(kunden.GetCount()));
  for (int i = 0; i < kunden.GetCount(); ++i) numbers.push_back(kunden.At(i).GetKundenNr());
  const int shown = ShownKundenNr(PartnerCombo(), *partnerNumbers_);
  partnerNumbers_->SetNumbers(std::move(numbers));
  SelectKundenNr(PartnerCombo(), *partnerNumbers_, shown);
}

// Every customer but the working one and the children's own customers.
void CKundenKarteDialog::FillPartnerCombo() {
  QComboBox* combo = PartnerCombo();
  const bool nothingShown = combo->currentIndex() < 0;
  const int shown = ShownKundenNr(combo, *partnerNumbers_);
  partnerNumbers_->SetExcluded(kunden_karte_rules::PartnerExcluded(working_, kinder_));
  if (nothingShown) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(-1);
  } else {
    SelectKundenNr(combo, *partnerNumbers_, shown);
  }
}

void CKundenKarteDialog::FillPurchaseList() {
  const CDatabaseSet& db = doc_->Databases;
  kaeufe_ = db.GetKaufListeOfKunde(working_.GetKundenNr(), CDatabaseData::kDataFilter);
  List(kPurchases)->FillList(kaeufe_, static_cast<int>(kaeufe_.size()), -1);
  purchasesBox_->setTitle(ToQString(kunden_karte_rules::PurchasesCaption(db)));
}

// The rows follow the current periods, so after the periods changed the
// titles name the periods the figures belong to.
void CKundenKarteDialog::FillIndicators() {
  const CDatabaseSet& db = doc_->Databases;
  indicatorRows_ = CKennzahlZeile::RowsOf(working_, db.BZR1, db.BZR2);
  List(kIndicators)->FillList(indicatorRows_, static_cast<int>(indicatorRows_.size()), -1);
}

void CKundenKarteDialog::ScrollRemarksToEnd() {
  QScrollBar* bar = remarksEdit_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

// ---------------------------------------------------------------------------
// Data exchange

void CKundenKarteDialog::DoDataExchange(CDataExchange& dx) {
  int number = working_.GetKundenNr();
  DDX_Int(dx, numberEdit_, number);
  int status = working_.GetStatus();
  DDX_StatusCombo(dx, this, kStatus, status);
  std::int8_t anrede = working_.GetAnrede();
  DDX_Salutation(dx, this, kMale, kFemale, anrede);
  auto secret = static_cast<unsigned char>(working_.GetGeheimnummern());
  DDX_CheckByte(dx, this, kSecret, secret);
  std::int8_t partnerAnrede = working_.GetPartnerAnrede();
  DDX_Salutation(dx, this, kPartnerMale, kPartnerFemale, partnerAnrede);
  ExchangeTexts(dx);
  ExchangeDates(dx);
  ExchangePartner(dx);
  ShowDerivedTexts();
  if (!dx.save) return;
  working_.SetKundenNr(number);
  working_.SetStatus(status);
  working_.SetAnrede(anrede);
  working_.SetGeheimnummern(static_cast<std::int8_t>(secret));
  working_.SetPartnerAnrede(partnerAnrede);
}

void CKundenKarteDialog::ExchangeTexts(CDataExchange& dx) {
  for (const TextField& field : kTextFields) {
    CStr text = (working_.*field.get)();
    DDX_TextTrim(dx, this, field.id, text, field.maxChars);
    if (dx.save) (working_.*field.set)(text);
  }
}

void CKundenKarteDialog::ExchangeDates(CDataExchange& dx) {
  for (const DateField& field : kDateFields) {
    CDatum date = (working_.*field.get)();
    DDX_DatePicker(dx, this, field.id, date, QString::fromLatin1(kDateFormat), true);
    if (dx.save) (working_.*field.set)(date);
  }
}

void CKundenKarteDialog::ExchangePartner(CDataExchange& dx) {
  int partner = working_.GetPartnerNr();
  DDX_KundenNrCombo(dx, PartnerCombo(), *partnerNumbers_, partner);
  if (dx.save) working_.SetPartnerNr(partner);
}

void CKundenKarteDialog::ShowDerivedTexts() {
  for (int i = 0; i < kDerivedCount; ++i) {
    if (auto* edit = Control<QLineEdit>(kFirstDerivedEdit + i)) {
      edit->setText(ToQString(working_.GetFieldText(kFirstDerivedField + i)));
    }
  }
}

// ---------------------------------------------------------------------------
// Validation and enabling

bool CKundenKarteDialog::IsDuplicateNumber() const {
  return kunden_karte_rules::IsDuplicateNumber(doc_->Databases.Kunden, working_,
                                               GetCurrentRecord());
}

void CKundenKarteDialog::UpdateControls(bool read) {
  if (read) UpdateData(true);
  const CDatabaseSet& db = doc_->Databases;
  const CommandEntries& entries = doc_->Entries;
  kunden_karte_rules::CustomerCardState state;
  state.isNew = IsNewCard();
  state.childrenFull = db.Kinder.IsFull();
  state.childMarked = List(kChildren)->GetSelectionMark() >= 0;
  state.analysisOffered = static_cast<bool>(entries.RunKundenAnalyse);
  state.skinOffered = static_cast<bool>(entries.OpenSkinAnalysis);
  state.nutritionOffered = static_cast<bool>(entries.OpenNutritionAnalysis);
  auto* partnerBirthCheck = findChild<QCheckBox*>(DatePickerCheckName(kPartnerGeburtsdatum));
  state.partnerBirthdayOn = partnerBirthCheck->isChecked();
  const kunden_karte_rules::CustomerControls controls =
      kunden_karte_rules::ControlsFor(db.Kunden, working_, GetCurrentRecord(), state);
  Control<QWidget>(kWarning)->setVisible(controls.warning);
  UpdateButtons(controls.valid, browser_.DiffersFromShown(working_), db.Kunden.IsFull());
  Control<QWidget>(kAppointments)->setEnabled(controls.appointments);
  Control<QWidget>(kAnalysis)->setEnabled(controls.analysis);
  Control<QWidget>(kPeriods)->setEnabled(controls.periods);
  Control<QWidget>(kSkin)->setEnabled(controls.skin);
  Control<QWidget>(kNutrition)->setEnabled(controls.nutrition);
  Control<QWidget>(kSendMail)->setEnabled(controls.sendMail);
  for (int id :
       {kPartnerMale, kPartnerFemale, kPartnerVorname, kPartnerNachname, kPartnerGeburtsdatum}) {
    Control<QWidget>(id)->setEnabled(controls.ownPartnerData);
  }
  partnerBirthCheck->setEnabled(controls.ownPartnerData);
  Control<QWidget>(kPartnerGeburtsdatum)->setEnabled(controls.partnerBirthday);
  Control<QWidget>(kAddChild)->setEnabled(controls.addChild);
  Control<QWidget>(kEditChild)->setEnabled(controls.editChild);
  Control<QWidget>(kDeleteChild)->setEnabled(controls.deleteChild);
}

void CKundenKarteDialog::OnFieldChanged() {
  if (showing_) return;
  UpdateControls(true);
}

void CKundenKarteDialog::OnSalutationClicked(int id, int other) {
  if (Control<QCheckBox>(id)->isChecked()) Control<QCheckBox>(other)->setChecked(false);
  OnFieldChanged();
}

// ---------------------------------------------------------------------------
// Saving

// The other cards show their customers as stored: a partner's data that the
// save passed on are on their cards at once.
bool CKundenKarteDialog::QuerySave() {
  UpdateData(true);
  const bool savedBefore = saved_;
  saved_ = false;
  const bool done = SaveWorkingCopy(IsWorkingValid());
  const bool wrote = saved_;
  saved_ = saved_ || savedBefore;
  if (wrote) {
    TakeCustomerNumbers();
    FillPartnerCombo();
  }
  return done;
}

bool CKundenKarteDialog::DeleteCard() {
  const bool deleted = CKarteikarteDialogT::DeleteCard();
  if (deleted) {
    TakeCustomerNumbers();
    FillPartnerCombo();
  }
  return deleted;
}

void CKundenKarteDialog::ReloadRecords(const CKunde& preferred, const CKunde& alternative) {
  TakeCustomerNumbers();
  ReloadCards(preferred, alternative);
}

void CKundenKarteDialog::OnCancel() {
  List(kIndicators)->SaveLayout(kSection, "PiList");
  List(kChildren)->SaveLayout(kSection, "KinList");
  List(kPurchases)->SaveLayout(kSection, "KaufList");
  CKarteikarteDialog::OnCancel();
}

void CKundenKarteDialog::ShowHelp() {
  OpenHelpTopic(this, QStringLiteral("/kundenkarteikarte.htm"));
}

// The card as shown after the save question, with the sections the user
// chooses (kept for the next printout).
void CKundenKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  CKundenDruckDialog options(kunden_karte_printout::LoadMask(), this);
  if (options.DoModal() != kIdOk) return;
  const int mask = options.GetMask();
  kunden_karte_printout::StoreMask(mask);
  kunden_karte_printout::Print(doc_->Databases, {working_, kinder_, kaeufe_}, mask, this);
}

// ---------------------------------------------------------------------------
// Partner

void CKundenKarteDialog::OnPartnerChanged() {
  if (showing_) return;
  const int previous = working_.GetPartnerNr();
  UpdateData(true);
  const kunden_karte_rules::PartnerLinkQuestion question =
      kunden_karte_rules::PartnerLinkQuestionOf(doc_->Databases.Kunden, working_.GetPartnerNr());
  if (question.asks) {
    const bool agreed = AskToTakeOver(question.text, question.caption);
    working_ = kunden_karte_rules::AnsweredPartnerLink(working_, previous, question.partner, agreed);
  }
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
}

void CKundenKarteDialog::OnPartnerSearch() {
  QComboBox* combo = PartnerCombo();
  const CKundeArray& kunden = doc_->Databases.Kunden;
  std::vector<CKunde> offered;
  {
    CWaitCursor wait;
    offered.reserve(static_cast<std::size_t>(combo->count()));
    for (int row = 1; row < combo->count(); ++row) {
      offered.push_back(kunden.GetByNumber(partnerNumbers_->NumberAt(row)));
    }
  }
  CAuswahlDialog dialog("Kunden suchen ...", offered, static_cast<int>(offered.size()),
                        kunden.GetByNumber(ShownKundenNr(combo, *partnerNumbers_)), this);
  dialog.SetPrompt(
      "Bitte wählen Sie den Kunden aus, der diesen Partnerdaten zugeordnet werden soll:");
  if (dialog.DoModal() != kIdOk) return;
  SelectKundenNr(combo, *partnerNumbers_, dialog.GetSelectedKunde().GetKundenNr());
  OnPartnerChanged();
}

void CKundenKarteDialog::OnSendMail() {
  CMailRecipients recipients;
  recipients.Add(working_.GetDisplayName(false, false), working_.GetEmail());
  recipients.SendMail();
}

// ---------------------------------------------------------------------------
// Companion dialogs

void CKundenKarteDialog::OnSkinAnalysis() {
  const auto& open = doc_->Entries.OpenSkinAnalysis;
  if (!open) return;
  CKundeSkinData data = working_.GetSkinData();
  if (!open(this, GetCurrentRecord(), data)) return;
  working_.SetSkinData(data);
  ShowAnalysisIcons();
  UpdateControls(true);
}

void CKundenKarteDialog::OnNutritionAnalysis() {
  const auto& open = doc_->Entries.OpenNutritionAnalysis;
  if (!open) return;
  CKundeHealthData data = working_.GetHealthData();
  if (!open(this, GetCurrentRecord(), data)) return;
  working_.SetHealthData(data);
  ShowAnalysisIcons();
  UpdateControls(true);
}

void CKundenKarteDialog::OnAppointmentCard() {
  if (!QuerySave()) return;
  const auto& run = doc_->Entries.RunTerminServiceKarte;
  if (run) run(*doc_, this, working_.GetKundenNr());
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

// After the analysis the card shows the customer analysed last; when she is
// gone, the working customer again, or no particular card when he is gone too.
void CKundenKarteDialog::OnCustomerAnalysis() {
  const auto& run = doc_->Entries.RunKundenAnalyse;
  if (!run || !QuerySave()) return;
  const CKunde last = run(*doc_, this, working_);
  ReloadRecords(kunden_karte_rules::AfterAnalysis(doc_->Databases.Kunden, last, working_),
                CKunde());
}

void CKundenKarteDialog::OnObservationPeriod() {
  if (!QuerySave()) return;
  if (!CBeobachtungszeitraumDialog::Run(*doc_, this)) return;
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

// ---------------------------------------------------------------------------
// Lists

void CKundenKarteDialog::OnChildColumnClick(int column) {
  List(kChildren)->SortByColumn(column, kinder_, static_cast<int>(kinder_.size()));
}

void CKundenKarteDialog::OnPurchaseColumnClick(int column) {
  List(kPurchases)->SortByColumn(column, kaeufe_, static_cast<int>(kaeufe_.size()));
}

// A sales card on the customer's first sale of the marked product, or on a
// new sale of the customer without a marked row or on a right double click.
void CKundenKarteDialog::OnPurchaseDblClk(bool rightButton) {
  if (IsNewCard()) {
    CRefusalSign::Show(List(kPurchases),
                       ToQString(CStr(kunden_karte_rules::kSaveNewCardFirst)));
    return;
  }
  if (!QuerySave()) return;
  const kunden_karte_rules::PurchaseSale chosen = kunden_karte_rules::SaleOfPurchaseRow(
      doc_->Databases.Umsaetze, working_, kaeufe_, List(kPurchases)->GetSelectionMark(),
      rightButton);
  {
    CUmsatzKarteDialog card(doc_, chosen.sale, chosen.isNew);
    card.DoModal();
  }
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

void CKundenKarteDialog::OnChildListNotify(bool doubleClick) {
  if (showing_) return;
  if (!doubleClick) {
    UpdateControls(true);
    return;
  }
  const CStr refusal =
      kunden_karte_rules::ChildEditRefusal(IsNewCard(), List(kChildren)->GetSelectionMark() >= 0);
  if (!refusal.IsEmpty()) {
    CRefusalSign::Show(List(kChildren), ToQString(refusal));
    return;
  }
  OnEditChild();
}

void CKundenKarteDialog::MarkChildRow(int row) {
  if (!IsChildRow(row)) return;
  CSortListCtrl* list = List(kChildren);
  const bool wasShowing = std::exchange(showing_, true);
  list->SelectRows({row}, row);
  list->setCurrentIndex(list->model()->index(row, 0));
  showing_ = wasShowing;
}

void CKundenKarteDialog::RefreshAfterChildChange() {
  FillChildrenList();
  FillPartnerCombo();
  UpdateControls(true);
}

bool CKundenKarteDialog::EditChild(CKinder& child) {
  CKinderDialog dialog(doc_->Databases, child, this);
  if (dialog.DoModal() != kIdOk) return false;
  child = dialog.GetKind();
  return true;
}

void CKundenKarteDialog::OnAddChild() {
  if (!QuerySave()) return;
  CKinder child;
  {
    CWaitCursor wait;
    child.InitForKunde(working_);
  }
  if (!EditChild(child)) return;
  {
    CWaitCursor wait;
    kunden_karte_rules::SaveChild(doc_->Databases, nullptr, child);
  }
  RefreshAfterChildChange();
}

// The row is taken before the save question: a save refills the list, and
// a renumbering save gives the child its parent's new number, so the row
// edited is the one at the same place of the refreshed list.
void CKundenKarteDialog::OnEditChild() {
  const int row = List(kChildren)->GetSelectionMark();
  if (!QuerySave()) return;
  MarkChildRow(row);
  if (!IsChildRow(row)) return;
  const CKinder stored = kinder_[static_cast<std::size_t>(row)];
  CKinder child = stored;
  if (!EditChild(child)) return;
  {
    CWaitCursor wait;
    kunden_karte_rules::SaveChild(doc_->Databases, &stored, child);
  }
  RefreshAfterChildChange();
}

void CKundenKarteDialog::OnDeleteChild() {
  const int row = List(kChildren)->GetSelectionMark();
  if (!IsChildRow(row)) return;
  if (!Platform::GetPrompts().AskYesNo("Möchten Sie diese Kinderdaten jetzt löschen?",
                                       "Kinderdaten löschen ...")) {
    return;
  }
  {
    CWaitCursor wait;
    doc_->Databases.DeleteKind(kinder_[static_cast<std::size_t>(row)], true);
  }
  RefreshAfterChildChange();
}

// ---------------------------------------------------------------------------
// New cards

void CKundenKarteDialog::NewCard(int mode) {
  const int marked = List(kChildren)->GetSelectionMark();
  if (!QuerySave()) return;
  {
    CWaitCursor wait;
    MarkChildRow(marked);
  }
  int choice = kChoiceEmpty;
  if (kunden_karte_rules::ShowsNewCardChooser(mode)) {
    choice = ChooseNewCard(marked);
    if (choice < 0) return;
  }
  CKunde record;
  {
    CWaitCursor wait;
    record = MakeNewRecord(mode, choice, marked);
  }
  CKunde created;
  {
    CKundenKarteDialog card(doc_, record, true);
    card.DoModal();
    if (!card.WasSaved()) return;
    created = card.GetCurrentKunde();
  }
  saved_ = true;
  TakeOverNewCustomer(choice, created, marked);
  ReloadRecords(created, working_);
}

bool CKundenKarteDialog::IsChildRow(int row) const {
  return row >= 0 && row < static_cast<int>(kinder_.size());
}

int CKundenKarteDialog::ChooseNewCard(int markedRow) {
  CNeuerKundeDialog chooser(kunden_karte_rules::NewCardChoices(working_, kinder_, markedRow), this);
  if (chooser.DoModal() != kIdOk) return -1;
  return chooser.GetChoice();
}

CKunde CKundenKarteDialog::MakeNewRecord(int mode, int choice, int markedRow) const {
  return kunden_karte_rules::NewRecord(doc_->Databases.Kunden, mode == kNewCopy, choice, working_,
                                       kinder_, markedRow);
}

// After the new customer was saved: the shown customer takes it as its
// partner, or the marked child takes it as its own customer, when the user
// agrees; the empty choice (also a copy's) takes nothing over. A refused
// save leaves the new customer stored but unlinked.
void CKundenKarteDialog::TakeOverNewCustomer(int choice, const CKunde& created, int markedRow) {
  CDatabaseSet& db = doc_->Databases;
  if (choice == kChoicePartner) {
    if (!AskToTakeOver(kunden_karte_rules::PartnerTakeOverText(created),
                       "Partnerdaten übernehmen ...")) {
      return;
    }
    CWaitCursor wait;
    kunden_karte_rules::LinkNewPartner(db, GetCurrentKunde(), working_, created);
  } else if (choice == kChoiceChild && IsChildRow(markedRow)) {
    const CKinder& child = kinder_[static_cast<std::size_t>(markedRow)];
    if (!AskToTakeOver(kunden_karte_rules::ChildTakeOverText(child, created.GetKundenNr()),
                       "Kinderdaten übernehmen ...")) {
      return;
    }
    CWaitCursor wait;
    kunden_karte_rules::LinkNewChild(db, child, created);
  }
}
