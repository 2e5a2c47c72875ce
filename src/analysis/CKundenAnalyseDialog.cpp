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

struct Command {
  int id;
  const char* caption;
  const char* key;      // as Qt reads it
  const char* keyText;  // as the menu shows it
};

// The first block of "Funktionen", which the context menu repeats, then
// help and close.
constexpr std::array<Command, 6> kCardCommands = {{
    {CKundenAnalyseDialog::kAndererKunde, "Einen &anderen Kunden auswählen ...", "Ctrl+A", "Strg+A"},
    {CKundenAnalyseDialog::kKundenkartei, "Mit &Kundenkartei arbeiten ...", "Ctrl+K", "Strg+K"},
    {CKundenAnalyseDialog::kProduktkartei, "Mit &Produktkartei arbeiten ...", "Ctrl+P", "Strg+P"},
    {CKundenAnalyseDialog::kGruppenkartei, "Mit Produkt&gruppenkartei arbeiten ...", "Ctrl+G",
     "Strg+G"},
    {CKundenAnalyseDialog::kUmsatzkartei, "Mit &Umsatzdatenkartei arbeiten ...", "Ctrl+U", "Strg+U"},
    {CKundenAnalyseDialog::kTerminservice, "Mit &Terminservicekarte arbeiten ...", "Ctrl+T",
     "Strg+T"},
}};
constexpr std::array<Command, 2> kWindowCommands = {{
    {CKundenAnalyseDialog::kHilfe, "&Hilfe zur Kundenanalyse ...", "F1", "F1"},
    {CKundenAnalyseDialog::kSchliessen, "Kundenanalysefenster &schließen", "Alt+F4", "Alt+F4"},
}};

struct Toggle {
  Command command;
  int group;
};
constexpr std::array<Toggle, 7> kToggles = {{
    {{32900, "Kunden&termine ein-/ausblenden", "Shift+T", "Shift+T"},
     CKundenAnalyse::kViewAppointments},
    {{32901, "&Geburtstage ein-/ausblenden", "Shift+G", "Shift+G"}, CKundenAnalyse::kViewBirthdays},
    {{32902, "Kunden&urlaube ein-/ausblenden", "Shift+U", "Shift+U"},
     CKundenAnalyse::kViewVacations},
    {{32903, "&Hochzeitstage ein-/ausblenden", "Shift+H", "Shift+H"}, CKundenAnalyse::kViewWedding},
    {{32904, "Beratungs&jubiläen ein-/ausblenden", "Shift+J", "Shift+J"},
     CKundenAnalyse::kViewAnniversary},
    {{32905, "&Kontakttermine ein-/ausblenden", "Shift+K", "Shift+K"},
     CKundenAnalyse::kViewContacts},
    {{32906, "&Promotiontermine ein-/ausblenden", "Shift+P", "Shift+P"},
     CKundenAnalyse::kViewPromotions},
}};

constexpr const char* kPrompt =
    "Bitte wählen Sie den Kunden aus, für den die Kundenanalyse geöffnet werden soll:";

// The picture of a command in the menus: the main window's image of the
// same card command, or of a command of the same kind.
QIcon CommandPicture(int id) {
  switch (id) {
    case CKundenAnalyseDialog::kAndererKunde: return CommandIcon(CommandId::kKundenanalyse);
    case CKundenAnalyseDialog::kHilfe: return CommandIcon(CommandId::kHilfe);
    case CKundenAnalyseDialog::kSchliessen: return CommandIcon(CommandId::kAppExit);
    default: return CommandIcon(id);
  }
}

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

QAction* CKundenAnalyseDialog::AddCommand(int id, const QString& caption, const QString& key) {
  auto* action = new QAction(caption, this);
  action->setObjectName(ControlName(id));
  action->setShortcut(QKeySequence(key, QKeySequence::PortableText));
  addAction(action);  // the keys work wherever the focus is in the window
  actions_[id] = action;
  return action;
}

void CKundenAnalyseDialog::CreateCommands() {
  const auto add = [this](const Command& command) {
    return AddCommand(command.id,
                      QString::fromUtf8(command.caption) + QLatin1Char('\t') +
                          QString::fromLatin1(command.keyText),
                      QString::fromLatin1(command.key));
  };
  for (const auto& block : {std::span<const Command>(kCardCommands),
                            std::span<const Command>(kWindowCommands)}) {
    for (const Command& command : block) {
      QAction* action = add(command);
      action->setIcon(CommandPicture(command.id));
      action->setIconVisibleInMenu(true);
    }
  }
  const CommandEntries& entries = doc_.Entries;
  GetAction(kKundenkartei)->setEnabled(static_cast<bool>(entries.RunKundenKarte));
  GetAction(kTerminservice)->setEnabled(static_cast<bool>(entries.RunTerminServiceKarte));
  connect(GetAction(kAndererKunde), &QAction::triggered, this, &CKundenAnalyseDialog::OnAndererKunde);
  connect(GetAction(kKundenkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnKundenkartei);
  connect(GetAction(kProduktkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnProduktkartei);
  connect(GetAction(kGruppenkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnGruppenkartei);
  connect(GetAction(kUmsatzkartei), &QAction::triggered, this, &CKundenAnalyseDialog::OnUmsatzkartei);
  connect(GetAction(kTerminservice), &QAction::triggered, this, &CKundenAnalyseDialog::OnTerminservice);
  connect(GetAction(kHilfe), &QAction::triggered, this,
          [this] { OpenHelpTopic(this, QStringLiteral("/kundenanalyse.htm")); });
  connect(GetAction(kSchliessen), &QAction::triggered, this, [this] { OnCancel(); });

  auto* patterns = new QActionGroup(this);
  patterns->setExclusive(true);
  for (int pattern = 0; pattern < analyse_pictures::kPatternCount; ++pattern) {
    QAction* action = AddCommand(kFirstPattern + pattern,
                                 QStringLiteral("Muster %1").arg(pattern + 1), QString());
    action->setCheckable(true);
    action->setIcon(analyse_pictures::PatternPicture(pattern));
    action->setIconVisibleInMenu(true);
    patterns->addAction(action);
    connect(action, &QAction::triggered, this, [this, pattern] { OnPattern(pattern); });
  }
  for (const Toggle& toggle : kToggles) {
    QAction* action = add(toggle.command);
    action->setCheckable(true);
    const int group = toggle.group;
    connect(action, &QAction::triggered, this, [this, group] { OnToggle(group); });
  }
  UpdateSaleCommands();
}

void CKundenAnalyseDialog::CreateMenus() {
  auto* functions = new CIconMenu(QStringLiteral("Funktionen"), this);
  for (const Command& command : kCardCommands) {
    functions->addAction(GetAction(command.id));
    if (command.id == kAndererKunde) functions->addSeparator();
  }
  functions->addSeparator();
  functions->addAction(GetAction(kHilfe));
  functions->addSeparator();
  functions->addAction(GetAction(kSchliessen));
  menuBar_->addMenu(functions);

  auto* view = new CIconMenu(QStringLiteral("&Ansicht"), this);
  CIconMenu* patterns = view->AddPopup(QStringLiteral("&Muster für Kundenereignisse"));
  for (int pattern = 0; pattern < analyse_pictures::kPatternCount; ++pattern) {
    patterns->addAction(GetAction(kFirstPattern + pattern));
  }
  view->addSeparator();
  for (const Toggle& toggle : kToggles) view->addAction(GetAction(toggle.command.id));
  menuBar_->addMenu(view);
}

// Menu 147: the first block of "Funktionen", with the sale commands as the
// selection allows.
void CKundenAnalyseDialog::ShowContextMenu(const QPoint& globalPos) {
  UpdateSaleCommands();
  CIconMenu menu(QString(), this);
  for (const Command& command : kCardCommands) {
    menu.addAction(GetAction(command.id));
    if (command.id == kAndererKunde) menu.addSeparator();
  }
  menu.exec(globalPos);
}

QAction* CKundenAnalyseDialog::GetAction(int commandId) const {
  const auto found = actions_.find(commandId);
  return found == actions_.end() ? nullptr : found->second;
}

void CKundenAnalyseDialog::UpdateMenuMarks() {
  for (int pattern = 0; pattern < analyse_pictures::kPatternCount; ++pattern) {
    GetAction(kFirstPattern + pattern)->setChecked(pattern == pattern_);
  }
  for (const Toggle& toggle : kToggles) {
    GetAction(toggle.command.id)->setChecked(CKundenAnalyse::IsGroupShown(viewMask_, toggle.group));
  }
}

bool CKundenAnalyseDialog::HasSelectedSale() const {
  return !selectedSale_.IsEqual(CUmsatz());
}

void CKundenAnalyseDialog::UpdateSaleCommands() {
  const bool selected = HasSelectedSale();
  const CommandEntries& entries = doc_.Entries;
  GetAction(kProduktkartei)->setEnabled(selected && static_cast<bool>(entries.RunProduktKarte));
  GetAction(kGruppenkartei)->setEnabled(selected && static_cast<bool>(entries.RunGruppenKarte));
  GetAction(kUmsatzkartei)->setEnabled(selected && static_cast<bool>(entries.RunUmsatzKarte));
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
