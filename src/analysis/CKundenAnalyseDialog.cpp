#include "CKundenAnalyseDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <array>
#include <span>

#include "CKundenAnalyseChart.h"
#include "KundenAnalysePictures.h"
#include "app/CAuswahlDialog.h"
#include "app/CIconMenu.h"
#include "app/CPelkDoc.h"
#include "app/CommandIcons.h"
#include "app/WindowPlacement.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "ui/CWaitCursor.h"
#include "ui/HelpPages.h"
#include "ui/MainWindowSize.h"
#include "ui/WindowCaption.h"

namespace {

using C = CKundenAnalyseDialog::Command;

// A menu item: its action's name, caption and keys.
struct Item {
  const char* name;
  const char* caption;
  const char* key;      // as Qt reads it
  const char* keyText;  // as the menu shows it
};

// A command with the main window command whose picture the menus show
// (of the same card, or of a command of the same kind).
struct CommandItem {
  C command;
  Item item;
  int picture;
};

// The first block of "Funktionen", which the context menu repeats, then
// help and close.
constexpr std::array<CommandItem, 6> kCardCommands = {{
    {C::kAndererKunde,
     {"otherCustomerAction", "Einen &anderen Kunden auswählen ...", "Ctrl+A", "Strg+A"},
     CommandId::kKundenanalyse},
    {C::kKundenkartei,
     {"customerCardAction", "Mit &Kundenkartei arbeiten ...", "Ctrl+K", "Strg+K"},
     CommandId::kKundenkartei},
    {C::kProduktkartei,
     {"productCardAction", "Mit &Produktkartei arbeiten ...", "Ctrl+P", "Strg+P"},
     CommandId::kProduktkartei},
    {C::kGruppenkartei,
     {"groupCardAction", "Mit Produkt&gruppenkartei arbeiten ...", "Ctrl+G", "Strg+G"},
     CommandId::kGruppenkartei},
    {C::kUmsatzkartei,
     {"salesCardAction", "Mit &Umsatzdatenkartei arbeiten ...", "Ctrl+U", "Strg+U"},
     CommandId::kUmsatzkartei},
    {C::kTerminservice,
     {"serviceCardAction", "Mit &Terminservicekarte arbeiten ...", "Ctrl+T", "Strg+T"},
     CommandId::kTerminservicekarte},
}};
constexpr std::array<CommandItem, 2> kWindowCommands = {{
    {C::kHilfe, {"helpAction", "&Hilfe zur Kundenanalyse ...", "F1", "F1"}, CommandId::kHilfe},
    {C::kSchliessen,
     {"closeAction", "Kundenanalysefenster &schließen", "Alt+F4", "Alt+F4"},
     CommandId::kAppExit},
}};

struct Toggle {
  Item item;
  int group;
};
constexpr std::array<Toggle, 7> kToggles = {{
    {{"appointmentsAction", "Kunden&termine ein-/ausblenden", "Shift+T", "Shift+T"},
     CKundenAnalyse::kViewAppointments},
    {{"birthdaysAction", "&Geburtstage ein-/ausblenden", "Shift+G", "Shift+G"},
     CKundenAnalyse::kViewBirthdays},
    {{"vacationsAction", "Kunden&urlaube ein-/ausblenden", "Shift+U", "Shift+U"},
     CKundenAnalyse::kViewVacations},
    {{"weddingsAction", "&Hochzeitstage ein-/ausblenden", "Shift+H", "Shift+H"},
     CKundenAnalyse::kViewWedding},
    {{"anniversariesAction", "Beratungs&jubiläen ein-/ausblenden", "Shift+J", "Shift+J"},
     CKundenAnalyse::kViewAnniversary},
    {{"contactsAction", "&Kontakttermine ein-/ausblenden", "Shift+K", "Shift+K"},
     CKundenAnalyse::kViewContacts},
    {{"promotionsAction", "&Promotiontermine ein-/ausblenden", "Shift+P", "Shift+P"},
     CKundenAnalyse::kViewPromotions},
}};

constexpr const char* kPrompt =
    "Bitte wählen Sie den Kunden aus, für den die Kundenanalyse geöffnet werden soll:";

bool KundeExists(const CDatabaseSet& db, int kundenNr) {
  return db.Kunden.FindByNumber(kundenNr) >= 0;
}

}  // namespace

CKundenAnalyseDialog::CKundenAnalyseDialog(CPelkDoc& doc, const CKunde& kunde, QWidget* parent)
    : CBasisDialog(kTemplateId, parent), doc_(doc), kunde_(kunde) {
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setMinimumSize(main_window::kMinWidth, main_window::kMinHeight);
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/kundenanalyse.htm"));
  ReadProfile();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = new QMenuBar(this);
  layout->setMenuBar(menuBar_);
  chart_ = new CKundenAnalyseChart(this);
  layout->addWidget(chart_);
  chart_->Geometry().ColWidth[0] = colWidth_[0];
  chart_->Geometry().ColWidth[1] = colWidth_[1];
  chart_->SetViewMask(viewMask_);
  chart_->SetPattern(pattern_);
  CreateCommands();
  CreateMenus();
  connect(chart_, &CKundenAnalyseChart::SelectionChanged, this,
          &CKundenAnalyseDialog::OnSelectionChanged);
  connect(chart_, &CKundenAnalyseChart::SaleDoubleClicked, this,
          &CKundenAnalyseDialog::OnUmsatzkartei);
  connect(chart_, &CKundenAnalyseChart::ContextMenuRequested, this,
          &CKundenAnalyseDialog::ShowContextMenu);
}

CKundenAnalyseDialog::~CKundenAnalyseDialog() = default;

// Values outside their ranges fall back to the defaults.
void CKundenAnalyseDialog::ReadProfile() {
  const Profile& profile = Platform::GetProfile();
  colWidth_[0] = profile.GetIntInRange(kSection, "ColWidth[0]", kDefaultColWidth0, 20, 300);
  colWidth_[1] = profile.GetIntInRange(kSection, "ColWidth[1]", kDefaultColWidth1, 20, 300);
  const int view = profile.GetInt(kSection, "Ansicht", CKundenAnalyse::kDefaultViewMask);
  viewMask_ = (view & ~CKundenAnalyse::kDefaultViewMask) != 0 ? CKundenAnalyse::kDefaultViewMask
                                                              : view;
  pattern_ = profile.GetIntInRange(kSection, "Pattern", kDefaultPattern, 0,
                                   analyse_pictures::kPatternCount - 1);
}

void CKundenAnalyseDialog::WriteProfile() const {
  SaveWindowPlacement(this, kSection);
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kSection, "ColWidth[0]", chart_->Geometry().ColWidth[0]);
  profile.WriteInt(kSection, "ColWidth[1]", chart_->Geometry().ColWidth[1]);
  profile.WriteInt(kSection, "Ansicht", viewMask_);
  profile.WriteInt(kSection, "Pattern", pattern_);
}

bool CKundenAnalyseDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  LoadWindowPlacement(this, kSection);
  LoadCustomer(true);
  UpdateMenuMarks();
  return true;
}

void CKundenAnalyseDialog::OnCancel() {
  WriteProfile();
  CBasisDialog::OnCancel();
}

// ---------------------------------------------------------------------------
// Menus

QAction* CKundenAnalyseDialog::AddCommand(const QString& name, const QString& caption,
                                          const QString& key) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setShortcut(QKeySequence(key, QKeySequence::PortableText));
  addAction(action);  // the keys work wherever the focus is in the window
  return action;
}

void CKundenAnalyseDialog::CreateCommands() {
  const auto add = [this](const Item& item) {
    return AddCommand(QString::fromLatin1(item.name),
                      QString::fromUtf8(item.caption) + QLatin1Char('\t') +
                          QString::fromLatin1(item.keyText),
                      QString::fromLatin1(item.key));
  };
  for (const auto& block : {std::span<const CommandItem>(kCardCommands),
                            std::span<const CommandItem>(kWindowCommands)}) {
    for (const CommandItem& command : block) {
      QAction* action = add(command.item);
      action->setIcon(CommandIcon(command.picture));
      action->setIconVisibleInMenu(true);
      commands_[static_cast<std::size_t>(command.command)] = action;
    }
  }
  const CommandEntries& entries = doc_.Entries;
  GetAction(C::kKundenkartei)->setEnabled(static_cast<bool>(entries.RunKundenKarte));
  GetAction(C::kTerminservice)->setEnabled(static_cast<bool>(entries.RunTerminServiceKarte));
  connect(GetAction(C::kAndererKunde), &QAction::triggered, this, &CKundenAnalyseDialog::OnAndererKunde);
  connect(GetAction(C::kKundenkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnKundenkartei);
  connect(GetAction(C::kProduktkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnProduktkartei);
  connect(GetAction(C::kGruppenkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnGruppenkartei);
  connect(GetAction(C::kUmsatzkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnUmsatzkartei);
  connect(GetAction(C::kTerminservice), &QAction::triggered, this, &CKundenAnalyseDialog::OnTerminservice);
  connect(GetAction(C::kHilfe), &QAction::triggered, this,
          [this] { OpenHelpTopic(this, QStringLiteral("/kundenanalyse.htm")); });
  connect(GetAction(C::kSchliessen), &QAction::triggered, this, [this] { OnCancel(); });

  auto* patterns = new QActionGroup(this);
  patterns->setExclusive(true);
  for (int pattern = 0; pattern < analyse_pictures::kPatternCount; ++pattern) {
    QAction* action = AddCommand(QStringLiteral("pattern%1Action").arg(pattern + 1),
                                 QStringLiteral("Muster %1").arg(pattern + 1), QString());
    patternActions_.push_back(action);
    action->setCheckable(true);
    action->setIcon(analyse_pictures::PatternPicture(pattern));
    action->setIconVisibleInMenu(true);
    patterns->addAction(action);
    connect(action, &QAction::triggered, this, [this, pattern] { OnPattern(pattern); });
  }
  for (const Toggle& toggle : kToggles) {
    QAction* action = add(toggle.item);
    action->setCheckable(true);
    toggleActions_.push_back(action);
    const int group = toggle.group;
    connect(action, &QAction::triggered, this, [this, group] { OnToggle(group); });
  }
  UpdateSaleCommands();
}

void CKundenAnalyseDialog::CreateMenus() {
  auto* functions = new CIconMenu(QStringLiteral("Funktionen"), this);
  for (const CommandItem& command : kCardCommands) {
    functions->addAction(GetAction(command.command));
    if (command.command == C::kAndererKunde) functions->addSeparator();
  }
  functions->addSeparator();
  functions->addAction(GetAction(C::kHilfe));
  functions->addSeparator();
  functions->addAction(GetAction(C::kSchliessen));
  menuBar_->addMenu(functions);

  auto* view = new CIconMenu(QStringLiteral("&Ansicht"), this);
  CIconMenu* patterns = view->AddPopup(QStringLiteral("&Muster für Kundenereignisse"));
  for (QAction* action : patternActions_) patterns->addAction(action);
  view->addSeparator();
  for (QAction* action : toggleActions_) view->addAction(action);
  menuBar_->addMenu(view);
}

// Menu 147: the first block of "Funktionen", with the sale commands as the
// selection allows.
void CKundenAnalyseDialog::ShowContextMenu(const QPoint& globalPos) {
  UpdateSaleCommands();
  CIconMenu menu(QString(), this);
  for (const CommandItem& command : kCardCommands) {
    menu.addAction(GetAction(command.command));
    if (command.command == C::kAndererKunde) menu.addSeparator();
  }
  menu.exec(globalPos);
}

QAction* CKundenAnalyseDialog::GetAction(Command command) const {
  return commands_[static_cast<std::size_t>(command)];
}

void CKundenAnalyseDialog::UpdateMenuMarks() {
  for (std::size_t pattern = 0; pattern < patternActions_.size(); ++pattern) {
    patternActions_[pattern]->setChecked(static_cast<int>(pattern) == pattern_);
  }
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    toggleActions_[i]->setChecked(CKundenAnalyse::IsGroupShown(viewMask_, kToggles[i].group));
  }
}

bool CKundenAnalyseDialog::HasSelectedSale() const {
  return !selectedSale_.IsEqual(CUmsatz());
}

void CKundenAnalyseDialog::UpdateSaleCommands() {
  const bool selected = HasSelectedSale();
  const CommandEntries& entries = doc_.Entries;
  GetAction(C::kProduktkartei)->setEnabled(selected && static_cast<bool>(entries.RunProduktKarte));
  GetAction(C::kGruppenkartei)->setEnabled(selected && static_cast<bool>(entries.RunGruppenKarte));
  GetAction(C::kUmsatzkartei)->setEnabled(selected && static_cast<bool>(entries.RunUmsatzKarte));
}

// ---------------------------------------------------------------------------
// Loading

void CKundenAnalyseDialog::LoadCustomer(bool centre) {
  const CWaitCursor wait;
  SetWindowCaption(this,
                   ToQString(CStr("Kundenanalyse für Kunde ") + kunde_.GetDisplayName(true, true)));
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const int screenWidth = shown != nullptr ? shown->geometry().width() : 0;
  analyse_.Load(doc_.Databases, kunde_, doc_.Databases.DatFilter.GetGrpFilter(),
                CDatum::GetToday(false), screenWidth);
  chart_->SetAnalyse(&analyse_);
  selectedSale_ = CUmsatz();
  UpdateSaleCommands();
  if (centre) chart_->CentreOn(CDatum::GetToday(true));
}

void CKundenAnalyseDialog::OnSelectionChanged() {
  const CKundenAnalyseChart::SaleHit& hit = chart_->GetSelected();
  selectedSale_ = hit.Row < 0 ? CUmsatz()
                              : analyse_.GetRows()[static_cast<std::size_t>(hit.Row)]
                                    .Umsaetze[static_cast<std::size_t>(hit.Sale)];
  UpdateSaleCommands();
}

// ---------------------------------------------------------------------------
// Commands

void CKundenAnalyseDialog::OnAndererKunde() {
  CAuswahlDialog dialog("Einen anderen Kunden auswählen ...", doc_.Databases, kunde_,
                        CAuswahlDialog::kDataFilterMask, this);
  dialog.SetPrompt(kPrompt);
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  const CKunde picked = dialog.GetSelectedKunde();
  if (picked.GetKundenNr() == 0) return;
  kunde_ = picked;
  LoadCustomer(true);
}

// The card's current customer is analysed next when she is stored.
void CKundenAnalyseDialog::OnKundenkartei() {
  const auto& run = doc_.Entries.RunKundenKarte;
  if (!run) return;
  const CKunde current = run(doc_, kunde_);
  const CDatabaseSet& db = doc_.Databases;
  if (KundeExists(db, current.GetKundenNr())) kunde_ = current;
  ReloadAfterCard();
}

void CKundenAnalyseDialog::OnProduktkartei() {
  const auto& run = doc_.Entries.RunProduktKarte;
  if (!run || !HasSelectedSale()) return;
  run(doc_, doc_.Databases.Produkte.GetByNumber(selectedSale_.GetBestellNr()));
  ReloadAfterCard();
}

void CKundenAnalyseDialog::OnGruppenkartei() {
  const auto& run = doc_.Entries.RunGruppenKarte;
  if (!run || !HasSelectedSale()) return;
  run(doc_, doc_.Databases.Gruppen.GetByNumber(selectedSale_.GetGruppenNr()));
  ReloadAfterCard();
}

void CKundenAnalyseDialog::OnUmsatzkartei() {
  const auto& run = doc_.Entries.RunUmsatzKarte;
  if (!run || !HasSelectedSale()) return;
  chart_->RemoveInfo();
  run(doc_, selectedSale_);
  ReloadAfterCard();
}

void CKundenAnalyseDialog::OnTerminservice() {
  const auto& run = doc_.Entries.RunTerminServiceKarte;
  if (!run) return;
  run(doc_, this, kunde_.GetKundenNr());
  ReloadAfterCard();
}

void CKundenAnalyseDialog::ReloadAfterCard() {
  const CDatabaseSet& db = doc_.Databases;
  if (!KundeExists(db, kunde_.GetKundenNr())) {
    OnCancel();
    return;
  }
  kunde_ = db.Kunden.GetByNumber(kunde_.GetKundenNr());
  LoadCustomer(false);
}

void CKundenAnalyseDialog::OnPattern(int pattern) {
  pattern_ = pattern;
  chart_->SetPattern(pattern_);
  UpdateMenuMarks();
}

void CKundenAnalyseDialog::OnToggle(int group) {
  viewMask_ = CKundenAnalyse::ToggleViewGroup(viewMask_, group);
  chart_->SetViewMask(viewMask_);
  UpdateMenuMarks();
}
