#pragma once

#include <QMainWindow>
#include <QTimer>

#include "platform/Clock.h"
#include "records/CStr.h"

class QLabel;
class QScreen;

// The main window. For now it carries its title, the status bar with the
// clock, the limits of its size, and it remembers its bars and placement when
// it closes; menus, bars and the list view come with the main-window work.
class CPelkFrame : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kClockPane = 62393;
  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 400;
  static constexpr int kMinScreenWidth = 1024;
  static constexpr int kMinScreenHeight = 768;
  static constexpr int kMinScreenDepth = 16;
  static constexpr const char* kBarSection = "CtrlBars";
  static constexpr const char* kPlacementSection = "MainWnd";

  explicit CPelkFrame(QWidget* parent = nullptr);
  ~CPelkFrame() override;

  // The refusal for a screen of the size (in device pixels) and colour depth,
  // empty when the screen suffices.
  static CStr ScreenRefusal(int width, int height, int depth);
  // Checks the screen the window opens on; false after the refusal was shown.
  bool CheckScreen() const;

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

 private:
  void RestoreBarState();

  QTimer clock_;
  QLabel* clockPane_ = nullptr;
  bool wasMaximized_ = false;
};
