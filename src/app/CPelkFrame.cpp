#include "CPelkFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "CIconMenu.h"
#include "CListRegister.h"
#include "CPelkDoc.h"
#include "CommandIcons.h"
#include "WindowPlacement.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "ui/AppTitle.h"
#include "ui/CTipCtrl.h"
#include "database/slots/RecordKinds.h"

namespace {

// The framework's own record of the bars (positions, floating) in "CtrlBars".
constexpr const char* kBarStateValue = "BarState";

// The four bars: their toggle command and their value in "CtrlBars".
struct BarToggle {
  int command;
  const char* value;
};
constexpr std::array<BarToggle, 4> kBarToggles = {{
    {CommandId::kToolBar, "ToolBar"},
    {CommandId::kListRegister, "ListReg"},
    {CommandId::kStatusBar, "StatusBar"},
    {CommandId::kTotalsBar, "Statistik"},
}};

const char* BarValueName(int toggleId) {
  for (const BarToggle& toggle : kBarToggles) {
    if (toggle.command == toggleId) return toggle.value;
  }
  return nullptr;
}

// The status-bar panes after the message pane, with the texts that size them.
struct PaneLayout {
  int id;
  const char* sizingText;
  const char* name;
};
constexpr std::array<PaneLayout, 10> kPanes = {{
    {StatusPane::kListName, "Liste vermittelter Produkte", "listNamePane"},
    {StatusPane::kKundenFilter, "KU", "customerFilterPane"},
    {StatusPane::kProduktFilter, "PR", "productFilterPane"},
    {StatusPane::kGruppenFilter, "GR", "groupFilterPane"},
    {StatusPane::kTerminFilter, "TE", "appointmentFilterPane"},
    {StatusPane::kZielPlanFilter, "ZP", "planFilterPane"},
    {StatusPane::kDatenalter, "DA", "dataAgePane"},
    {StatusPane::kBzr1, "BZR1: 88.88.88 bis 88.88.88", "period1Pane"},
    {StatusPane::kBzr2, "BZR1: 88.88.88 bis 88.88.88", "period2Pane"},
    {StatusPane::kClock, "88.88.8888 88:88", "clockPane"},
}};
constexpr int kPanePadding = 12;

QString Text(const char* utf8) { return ToQString(CStr(utf8)); }

// A command's action is named after the command's number, which routes it.
QString CommandActionName(int id) { return QStringLiteral("command%1").arg(id); }

// The part of a command's prompt before the line feed goes to the status
// bar, the part after it is the tooltip.
QString PromptLine(const char* prompt, bool tooltip) {
  const QString text = Text(prompt);
  const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
  if (lineFeed < 0) return text;
  return tooltip ? text.mid(lineFeed + 1) : text.left(lineFeed);
}

QWidget* MakeSlot(const char* name, QWidget* parent) {
  auto* slot = new QWidget(parent);
  slot->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(slot);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return slot;
}

}  // namespace

CPelkFrame::CPelkFrame(CPelkDoc* document, QWidget* parent)
    : QMainWindow(parent), document_(document) {
  setObjectName(QStringLiteral("CPelkFrame"));
  setWindowTitle(ToQString(GetAppTitle()));
  setMinimumSize(kMinWidth, kMinHeight);
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateCentralArea();
  CreateStatusBar();
  connect(&clock_, &QTimer::timeout, this, &CPelkFrame::UpdateClock);
  clock_.start(1000);
  UpdateClock();
  CreateTips();
  RestoreBarState();
  ConnectDocument();
  UpdateFrameState();
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveState(); });
}

CPelkFrame::~CPelkFrame() = default;

// ---------------------------------------------------------------------------
// Building the window

void CPelkFrame::CreateActions() {
  auto* children = new QActionGroup(this);
  children->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const CommandInfo& command : CommandTable::Commands()) {
    auto* action = new QAction(Text(command.caption), this);
    action->setObjectName(CommandActionName(command.id));
    action->setStatusTip(PromptLine(command.prompt, false));
    action->setToolTip(PromptLine(command.prompt, true));
    if (command.key[0] != '\0') {
      action->setShortcut(QKeySequence(QString::fromLatin1(command.key), QKeySequence::PortableText));
    }
    if (command.mark == CommandMark::kImage) {
      action->setIcon(CommandIcon(command.id));
      action->setIconVisibleInMenu(true);
    } else {
      action->setCheckable(true);
    }
    if (command.mark == CommandMark::kRadio) children->addAction(action);
    const int id = command.id;
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(action);  // the keys work wherever the focus is in the window
    actions_[id] = action;
  }
  for (const BarToggle& toggle : kBarToggles) {
    const int id = toggle.command;
    handlers_[id] = [this, id] { ToggleBar(id); };
  }
  handlers_[CommandId::kAppExit] = [this] { close(); };
}

// The main menu from its layout: the popups of the menu bar hold the items,
// a popup inside a popup opens a further level.
void CPelkFrame::CreateMenus() {
  std::vector<CIconMenu*> open;
  for (const MenuLine& line : CommandTable::MainMenu()) {
    switch (line.kind) {
      case MenuLine::kPopup: {
        CIconMenu* popup = nullptr;
        if (open.empty()) {
          popup = new CIconMenu(Text(line.caption), this);
          menuBar()->addMenu(popup);
        } else {
          popup = open.back()->AddPopup(Text(line.caption));
        }
        if (line.id != 0) popup->menuAction()->setIcon(CommandIcon(line.id));
        popup->menuAction()->setIconVisibleInMenu(true);
        connect(popup, &QMenu::aboutToShow, this, &CPelkFrame::UpdateFrameState);
        open.push_back(popup);
        break;
      }
      case MenuLine::kEnd:
        if (!open.empty()) open.pop_back();
        break;
      case MenuLine::kSeparator:
        if (!open.empty()) open.back()->addSeparator();
        break;
      case MenuLine::kCommand:
        if (!open.empty()) open.back()->addAction(GetAction(line.id));
        break;
    }
  }
}

void CPelkFrame::CreateToolBar() {
  toolBar_ = new QToolBar(Text("PELK - Symbolleiste"), this);
  toolBar_->setObjectName(QString::fromLatin1(kToolBarName));
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  for (const int id : CommandTable::ToolBar()) {
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(GetAction(id));
    }
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);
}

// The register on top, the list view below it, the totals bar at the bottom.
void CPelkFrame::CreateCentralArea() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  register_ = new CListRegister(central);
  connect(register_, &CListRegister::KindClicked, this, &CPelkFrame::OnRegisterClick);
  viewSlot_ = MakeSlot("listArea", central);
  totalsSlot_ = MakeSlot("totalsArea", central);
  layout->addWidget(register_);
  layout->addWidget(viewSlot_, 1);
  layout->addWidget(totalsSlot_);
  setCentralWidget(central);
}

void CPelkFrame::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  bar->setSizeGripEnabled(true);
  // The message pane: a highlighted command's prompt covers the idle text.
  auto* idle = new QLabel(Text(kIdleText), bar);
  bar->addWidget(idle, 1);
  for (const PaneLayout& pane : kPanes) AddPane(pane.id, pane.name, Text(pane.sizingText));
  clockPane_ = panes_[kClockPane];
}

QLabel* CPelkFrame::AddPane(int paneId, const char* name, const QString& sizingText) {
  auto* pane = new QLabel(statusBar());
  pane->setObjectName(QString::fromLatin1(name));
  pane->setAlignment(Qt::AlignCenter);
  pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(sizingText) + kPanePadding);
  statusBar()->addPermanentWidget(pane);
  panes_[paneId] = pane;
  return pane;
}

void CPelkFrame::CreateTips() {
  tips_ = new CTipCtrl(this);
  tips_->AddControlTool(statusBar(), Text("Statusleiste"));
  tips_->AddControlTool(totalsSlot_, Text("Statistikleiste"));
}

void CPelkFrame::ConnectDocument() {
  if (document_ == nullptr) return;
  QPointer<CPelkFrame> frame(this);
  document_->AddViewListener([frame](bool, bool) {
    if (frame) frame->UpdateFrameState();
  });
}

// ---------------------------------------------------------------------------
// Slots for the view and the totals bar

void CPelkFrame::PlaceInSlot(QWidget* slot, QWidget*& current, QWidget* widget) {
  if (current == widget) return;
  delete current;
  current = widget;
  if (widget == nullptr) return;
  widget->setParent(slot);
  slot->layout()->addWidget(widget);
  widget->show();
}

void CPelkFrame::SetView(QWidget* view) {
  PlaceInSlot(viewSlot_, view_, view);
  viewSlot_->setFocusProxy(view);
  centralWidget()->setFocusProxy(view);
}

void CPelkFrame::SetTotalsBar(QWidget* totalsBar) { PlaceInSlot(totalsSlot_, totalsBar_, totalsBar); }

// ---------------------------------------------------------------------------
// Commands and their state

QAction* CPelkFrame::GetAction(int commandId) const {
  const auto found = actions_.find(commandId);
  return found == actions_.end() ? nullptr : found->second;
}

void CPelkFrame::SetCommandHandler(int commandId, CommandHandler handler) {
  if (BarValueName(commandId) != nullptr || GetAction(commandId) == nullptr) return;
  if (handler) {
    handlers_[commandId] = std::move(handler);
  } else {
    handlers_.erase(commandId);
  }
  UpdateFrameState();
}

bool CPelkFrame::HasCommandHandler(int commandId) const { return handlers_.count(commandId) != 0; }

// Without a document no feature command runs: there are no entries.
bool CPelkFrame::CanRunCommand(int commandId) const {
  if (!HasCommandHandler(commandId)) return false;
  return document_ != nullptr ? document_->Entries.Provides(commandId)
                              : !CommandEntries::HasEntry(commandId);
}

void CPelkFrame::OnCommand(int commandId) {
  const auto found = handlers_.find(commandId);
  if (found != handlers_.end() && state_.Command(commandId).enabled) {
    const CommandHandler handler = found->second;  // the handler may replace itself
    handler();
  }
  UpdateFrameState();
}

void CPelkFrame::UpdateFrameState() {
  state_ = ComputeFrameState(document_, GetBarVisibility(),
                             [this](int id) { return CanRunCommand(id); });
  ApplyFrameState();
}

void CPelkFrame::ApplyFrameState() {
  for (const auto& [id, action] : actions_) {
    const CommandState& command = state_.Command(id);
    action->setEnabled(command.enabled);
    if (action->isCheckable()) action->setChecked(command.checked);
    const CommandInfo* info = CommandTable::Find(id);
    const QString caption = command.caption.GetLength() > 0 ? ToQString(command.caption)
                                                            : Text(info->caption);
    if (action->text() != caption) action->setText(caption);
  }
  for (const auto& [id, pane] : state_.panes) {
    QLabel* label = GetPane(id);
    if (label == nullptr) continue;
    label->setEnabled(pane.enabled);
    label->setText(pane.enabled ? ToQString(pane.text) : QString());
  }
  if (state_.registerKind >= 0) register_->SelectKind(state_.registerKind);
}

// The register's tab click shows that list with all its rows, dropping a
// search or extraction shown before, also when it is the list shown.
void CPelkFrame::OnRegisterClick(int kind) {
  if (document_ != nullptr) document_->ShowList(kind, CPelkDoc::kModeAll, false);
  UpdateFrameState();
}

// ---------------------------------------------------------------------------
// Bars

QWidget* CPelkFrame::GetBar(int toggleId) const {
  switch (toggleId) {
    case CommandId::kToolBar: return toolBar_;
    case CommandId::kListRegister: return register_;
    case CommandId::kTotalsBar: return totalsSlot_;
    case CommandId::kStatusBar: return statusBar();
    default: return nullptr;
  }
}

// A bar counts as shown unless it was hidden, whether or not the window
// itself is on the screen yet.
BarVisibility CPelkFrame::GetBarVisibility() const {
  const auto shown = [this](int id) { return !GetBar(id)->isHidden(); };
  return {shown(CommandId::kToolBar), shown(CommandId::kListRegister), shown(CommandId::kTotalsBar),
          shown(CommandId::kStatusBar)};
}

void CPelkFrame::ToggleBar(int toggleId) {
  QWidget* bar = GetBar(toggleId);
  const char* value = BarValueName(toggleId);
  if (bar == nullptr || value == nullptr) return;
  const bool show = bar->isHidden();
  bar->setVisible(show);
  Platform::GetProfile().WriteInt(kBarSection, value, show ? 1 : 0);
  UpdateFrameState();
}

void CPelkFrame::RestoreBarState() {
  std::vector<unsigned char> state;
  if (Platform::GetProfile().GetBinary(kBarSection, kBarStateValue, state)) {
    restoreState(QByteArray(reinterpret_cast<const char*>(state.data()),
                            static_cast<qsizetype>(state.size())));
  }
  ApplyBarValues();
}

// The four values win over the stored bar state: they are applied last.
void CPelkFrame::ApplyBarValues() {
  const Profile& profile = Platform::GetProfile();
  for (const BarToggle& toggle : kBarToggles) {
    GetBar(toggle.command)->setVisible(profile.GetIntInRange(kBarSection, toggle.value, 1, 0, 1) != 0);
  }
}

// No bar menu of Qt's own: the bars are shown and hidden only through their
// commands, which keep the profile values up to date.
QMenu* CPelkFrame::createPopupMenu() { return nullptr; }

CIconMenu* CPelkFrame::GetMenu(const QString& caption) const {
  for (QAction* item : menuBar()->actions()) {
    if (item->text() == caption) return qobject_cast<CIconMenu*>(item->menu());
  }
  return nullptr;
}

QLabel* CPelkFrame::GetPane(int paneId) const {
  const auto found = panes_.find(paneId);
  return found == panes_.end() ? nullptr : found->second;
}

QString CPelkFrame::GetPaneText(int paneId) const {
  const QLabel* pane = GetPane(paneId);
  return pane == nullptr ? QString() : pane->text();
}

// ---------------------------------------------------------------------------
// Screen, clock, closing

CStr CPelkFrame::ScreenRefusal(int width, int height, int depth) {
  if (width >= kMinScreenWidth && height >= kMinScreenHeight && depth >= kMinScreenDepth) return {};
  return CStr("Für dieses Programm ist eine minimale Auflösung von ") +
         CStr::CStr_FromInt(kMinScreenWidth, "%d") + CStr(" x ") +
         CStr::CStr_FromInt(kMinScreenHeight, "%d") +
         CStr(" Bildpunkten\nsowie eine Farbtiefe von mindestens ") +
         CStr::CStr_FromInt(kMinScreenDepth, "%d") + CStr(" Bit erforderlich!");
}

bool CPelkFrame::CheckScreen() const {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  const CStr refusal = ScreenRefusal(pixels.width(), pixels.height(), screen->depth());
  if (refusal.GetLength() == 0) return true;
  Platform::GetPrompts().ShowError(refusal, CStr("PELK"));
  return false;
}

QString CPelkFrame::ClockText(const LocalTime& time) {
  return QString::asprintf("%02d.%02d.%04d %02d:%02d", time.day, time.month, time.year, time.hour,
                           time.minute);
}

void CPelkFrame::UpdateClock() {
  clockPane_->setText(ClockText(Platform::GetClock().Now()));
  clockPane_->repaint();
}

QString CPelkFrame::GetClockText() const { return clockPane_->text(); }

void CPelkFrame::SaveState() {
  clock_.stop();
  const QByteArray state = saveState();
  Platform::GetProfile().WriteBinary(kBarSection, kBarStateValue,
                                     std::vector<unsigned char>(state.begin(), state.end()));
  SaveWindowPlacement(this, kPlacementSection);
}

void CPelkFrame::closeEvent(QCloseEvent* event) {
  SaveState();
  QMainWindow::closeEvent(event);
}

void CPelkFrame::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized()) wasMaximized_ = isMaximized();
  // Back from a modal dialog or another program: the commands may have changed.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateFrameState();
  QMainWindow::changeEvent(event);
}

// After a resize the current row of the list stays in view.
void CPelkFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (document_ == nullptr) return;
  const int kind = document_->ListKind;
  if (record_kinds::IsKind(kind) && document_->Lists[kind].CurRow >= 0) {
    document_->UpdateViews(true, false);
  }
}
