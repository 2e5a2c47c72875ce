#include "CGruppenKarteDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "CardRecords.h"
#include "CardPrintout.h"
#include "CardTips.h"
#include "GruppenKarteRules.h"
#include "IndicatorTable.h"
#include "KundenKarteRules.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/PrintGeometry.h"
#include "ui/WindowCaption.h"
#include "ui_CGruppenKarteDialog.h"

namespace {

using indicator_table::Unit;
using kunden_karte_rules::LinkText;
namespace rules = gruppen_karte_rules;

constexpr const char* kLayoutSection = "GrpDlg";
constexpr const char* kLayoutPrefix = "PiList";
constexpr const char* kHelpTopic = "/produktgruppenkarteikarte.htm";
constexpr int kMaxText = 10000;
constexpr int kNumberDigits = 4;
// The statistics fields of a group start here, four per indicator.
constexpr int kFirstIndicatorField = 4;
constexpr int kLastField = 27;

constexpr std::array<indicator_table::Column, 6> kColumns{{
    {"Verm. Einh.", 70, Unit::kCount},
    {"Umsatz", 80, Unit::kMoney},
    {"Terminanz.", 66, Unit::kCount},
    {"Terminums.", 71, Unit::kMoney},
    {"Nachbestellant.", 88, Unit::kPercent},
    {"Kundenanz.", 71, Unit::kCount},
}};

}  // namespace

CGruppenKarteDialog::CGruppenKarteDialog(CPelkDoc* doc, const CGruppe& gruppe, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, gruppe, isNew),
      ui_(std::make_unique<Ui::CGruppenKarteDialog>()) {
  auto* area = new QWidget(CardArea());
  ui_->setupUi(area);
  BindControls(*ui_);
  auto* layout = new QVBoxLayout(CardArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  setWindowTitle(QStringLiteral("Produktgruppenkarteikarte"));
  numberEdit_->SetFormat(kNumberDigits, 0, false);
  ConnectFields();
  LoadCards(gruppe);
}

CGruppenKarteDialog::~CGruppenKarteDialog() = default;

void CGruppenKarteDialog::ConnectFields() {
  connect(numberEdit_, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(nameEdit_, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(statusCombo_, &QComboBox::currentIndexChanged, this, [this] { OnFieldChanged(); });
  OnClicked(kPeriods, [this] { OnObservationPeriod(); });
  OnClicked(kTopList, [this] { OnTopList(); });
}

bool CGruppenKarteDialog::OnInitDialog() {
  CKarteikarteDialog::OnInitDialog();
  SetStaticIcon(this, kWarning, 169);
  SetNewCardButton(260, CommandTip(CommandId::kNeueGruppe));
  SetButtonIcon(this, kTopList, 283);
  SetButtonIcon(this, kPeriods, 288);
  tips_.AddControlTool(kTopList, CommandTip(CommandId::kTopKundenliste));
  tips_.AddControlTool(kPeriods, CommandTip(CommandId::kBeobachtungszeitraum));
  FillCombo(this, kStatus, GlobalConstants::Get().GroupStatusNames);
  indicator_table::Init(indicators_, kColumns, kLayoutSection, kLayoutPrefix);
  ShowCard();
  return true;
}

void CGruppenKarteDialog::OnCancel() {
  indicators_->SaveLayout(kLayoutSection, kLayoutPrefix);
  CKarteikarteDialog::OnCancel();
}

void CGruppenKarteDialog::ShowHelp() { OpenHelpTopic(this, QString::fromLatin1(kHelpTopic)); }

void CGruppenKarteDialog::DoDataExchange(CDataExchange& dx) {
  std::int16_t number = working_.GetGruppenNr();
  DDX_Short(dx, numberEdit_, number);
  working_.SetGruppenNr(number);
  CStr name = working_.GetName();
  DDX_TextTrim(dx, this, kName, name, kMaxText);
  working_.SetName(name);
  int status = working_.GetStatus();
  DDX_StatusCombo(dx, this, kStatus, status);
  working_.SetStatus(status);
}

void CGruppenKarteDialog::ShowCard() {
  working_ = browser_.ShowCurrent();
  // A new card saved in place shows the stored card's picture from then on.
  SetStaticIcon(this, kPicture, IsNewCard() ? 260 : 246);
  SetWindowCaption(this, ToQString(rules::CardCaption(working_, IsNewCard())));
  ShowLinkCounts();
  ShowIndicators();
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
}

void CGruppenKarteDialog::ShowLinkCounts() {
  const rules::GroupLinks links =
      rules::CountLinks(doc_->Databases, GetCurrentRecord().GetGruppenNr());
  SetLinkCount(links.Total());
  productLinks_->setText(ToQString(LinkText(links.products, "Produktdatenlink")));
  appointmentLinks_->setText(ToQString(LinkText(links.appointments, "Termindatenlink")));
  planLinks_->setText(ToQString(LinkText(links.plans, "Zielplandatenlink")));
}

void CGruppenKarteDialog::ShowIndicators() {
  indicatorRows_ = indicator_table::Rows(GetCurrentRecord(), kFirstIndicatorField, kColumns,
                                         indicator_table::RowTitles(doc_->Databases));
  indicator_table::Show(indicators_, indicatorRows_);
}

void CGruppenKarteDialog::UpdateControls(bool read) {
  if (read) UpdateData(true);
  const rules::GroupControls controls =
      rules::ControlsFor(doc_->Databases.Gruppen, working_, GetCurrentRecord(), IsNewCard(),
                         doc_->Entries.TopKundenGruppe != nullptr);
  if (auto* warning = Control<QLabel>(kWarning)) warning->setVisible(controls.warning);
  UpdateButtons(controls.valid, browser_.DiffersFromShown(working_),
                doc_->Databases.Gruppen.IsFull());
  Control<QWidget>(kTopList)->setEnabled(controls.topList);
  Control<QWidget>(kPeriods)->setEnabled(controls.periods);
}

void CGruppenKarteDialog::OnFieldChanged() {
  if (!showing_) UpdateControls(true);
}

bool CGruppenKarteDialog::QuerySave() {
  UpdateData(true);
  return SaveWorkingCopy(rules::MaySave(doc_->Databases.Gruppen, working_, GetCurrentRecord()));
}

void CGruppenKarteDialog::NewCard(int mode) {
  RunNewCard([this, mode] {
    return std::make_unique<CGruppenKarteDialog>(doc_, NewRecord(mode), true);
  });
}

void CGruppenKarteDialog::ReloadRecords(const CGruppe& preferred, const CGruppe& alternative) {
  ReloadCards(preferred, alternative);
}

void CGruppenKarteDialog::OnObservationPeriod() {
  if (!QuerySave()) return;
  CBeobachtungszeitraumDialog dialog(doc_->Databases, this);
  if (dialog.DoModal() != kIdOk) return;
  // The row titles follow the new periods (ShowCard writes them).
  ReloadRecords(doc_->Databases.Gruppen.GetByNumber(working_.GetGruppenNr()), CGruppe());
}

// The top customer list of the saved group; then the cards again on the
// group the list left, on the working group, or on the first card.
void CGruppenKarteDialog::OnTopList() {
  if (!QuerySave()) return;
  const auto& topList = doc_->Entries.TopKundenGruppe;
  if (!topList) return;
  CGruppe listed = working_;
  topList(*doc_, this, listed);
  ReloadRecords(card_records::FirstStored(doc_->Databases, listed, working_), CGruppe());
}

void CGruppenKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  std::vector<CPrintSection> blocks;
  CStr title;
  {
    CWaitCursor wait;
    title = rules::PrintTitle(working_);
    blocks.push_back(
        card_printout::FieldBlock(working_, kAlignLeft, title + " - Produktgruppendaten", 1, 3));
    blocks.push_back(card_printout::FieldBlock(
        working_, kAlignRight, title + " - Performance Indikatoren und Umsatzzahlen",
        kFirstIndicatorField, kLastField));
  }
  card_printout::Print(title, doc_->Databases, std::move(blocks), this);
}
