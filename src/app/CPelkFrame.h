#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>

#include "lists/CommandState.h"
#include "lists/CommandTable.h"
#include "platform/Clock.h"
#include "text/CStr.h"
#include "ui/MainWindowSize.h"

class CIconMenu;
class CListRegister;
class CPelkDoc;
class CTipCtrl;
class QAction;
class QLabel;
class QScreen;
class QToolBar;
class QVBoxLayout;

// The main window: the menu bar and the toolbar built from the command table,
// the list register, the list view, the totals bar and the status bar with
// the current list's name, the data-filter indicators, the two observation
// periods and the clock. It keeps every command's state in step with the
// document, handles the four bar toggles itself, and remembers its bars and
// placement when it closes. The other commands run the handlers given to it;
// a command without a handler, or whose feature entry is empty, stays
// disabled.
class CPelkFrame : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClockPane = StatusPane::kClock;
  // The tool bar's name is stored in the saved window layout (its place and
  // whether it floats), so it keeps the name earlier versions stored.
  static constexpr char kToolBarName[] = "c59392";
  static constexpr int kMinWidth = main_window::kMinWidth;
  static constexpr int kMinHeight = main_window::kMinHeight;
  static constexpr int kMinScreenWidth = 1024;
  static constexpr int kMinScreenHeight = 768;
  static constexpr int kMinScreenDepth = 16;
  static constexpr const char* kBarSection = "CtrlBars";
  static constexpr const char* kPlacementSection = "MainWnd";
  // The message pane's text while no command is highlighted.
  static constexpr const char* kIdleText = "Für Hilfe drücken Sie F1";

  // The window of the document (null: a window without one, whose panes stay
  // empty). The frame registers with the document to follow its changes.
  explicit CPelkFrame(CPelkDoc* document = nullptr, QWidget* parent = nullptr);
  ~CPelkFrame() override;

  // The refusal for a screen of the size (in device pixels) and colour depth,
  // empty when the screen suffices.
  static CStr ScreenRefusal(int width, int height, int depth);
  // Checks the screen the window opens on; false after the refusal was shown.
  bool CheckScreen() const;

  // The list view fills the space between the register and the totals bar;
  // the totals bar lies below it. The frame takes both over (a widget put in
  // a slot before replaces the old one, which is deleted).
  void SetView(QWidget* view);
  void SetTotalsBar(QWidget* totalsBar);
  QWidget* GetView() const { return view_; }
  QWidget* GetTotalsBar() const { return totalsBar_; }

  // The command's action, shared by its menu item, toolbar button and key
  // (and by any context menu that offers the command); null for an unknown id.
  QAction* GetAction(int commandId) const;
  using CommandHandler = std::function<void()>;
  // Gives the command its handler, which enables it; an empty handler
  // disables it again. The bar toggles are the frame's own.
  void SetCommandHandler(int commandId, CommandHandler handler);
  bool HasCommandHandler(int commandId) const;
  // Whether the command has a handler and, when it is a command of a feature
  // library, the document's entry for it is filled; a command that cannot
  // run stays disabled.
  bool CanRunCommand(int commandId) const;
  // Runs the command's handler (nothing without one), then brings every
  // command and pane up to date, which also follows any modal dialog the
  // handler showed.
  void OnCommand(int commandId);

  // Computes the state of every command and bar element from the document and
  // shows it; runs after every change of the document, when a menu opens,
  // after each command and when the window becomes active again.
  void UpdateFrameState();
  const FrameState& GetFrameState() const { return state_; }

  // The bar that a toggle command (kToolBar, kListRegister, kTotalsBar,
  // kStatusBar) shows or hides.
  QWidget* GetBar(int toggleId) const;
  BarVisibility GetBarVisibility() const;
  // Shows a hidden bar or hides a shown one and writes the new state to the
  // profile ("CtrlBars": "ToolBar", "ListReg", "Statistik", "StatusBar").
  void ToggleBar(int toggleId);

  CListRegister* GetListRegister() const { return register_; }
  QToolBar* GetToolBar() const { return toolBar_; }
  // The popup of the menu bar with the caption ("&Datei"); null for none.
  CIconMenu* GetMenu(const QString& caption) const;
  // A status-bar pane (62384 to 62393) and its text.
  QLabel* GetPane(int paneId) const;
  QString GetPaneText(int paneId) const;

  // "dd.mm.yyyy hh:mm".
  static QString ClockText(const LocalTime& time);
  // Writes the current date and time into the clock pane.
  void UpdateClock();
  QString GetClockText() const;
  bool IsClockRunning() const { return clock_.isActive(); }

  // Stops the clock and writes the bar state ("CtrlBars") and the window
  // placement ("MainWnd"); on closing and when the session ends.
  void SaveState();

  // Whether the window was maximised before it was minimised (or is now).
  bool WasMaximized() const { return wasMaximized_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QMenu* createPopupMenu() override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateCentralArea();
  void CreateStatusBar();
  QLabel* AddPane(int paneId, const char* name, const QString& sizingText);
  void CreateTips();
  void RestoreBarState();
  void ApplyBarValues();
  void ConnectDocument();
  void OnRegisterClick(int kind);
  void ApplyFrameState();
  static void PlaceInSlot(QWidget* slot, QWidget*& current, QWidget* widget);

  CPelkDoc* document_ = nullptr;
  std::map<int, QAction*> actions_;
  std::map<int, CommandHandler> handlers_;
  std::map<int, QLabel*> panes_;
  FrameState state_;
  QToolBar* toolBar_ = nullptr;
  CListRegister* register_ = nullptr;
  QWidget* viewSlot_ = nullptr;
  QWidget* totalsSlot_ = nullptr;
  QWidget* view_ = nullptr;
  QWidget* totalsBar_ = nullptr;
  CTipCtrl* tips_ = nullptr;
  QTimer clock_;
  QLabel* clockPane_ = nullptr;
  bool wasMaximized_ = false;
};
