#pragma once

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/CPelkApp.h"

class QWidget;

// The windows of the program and the ways the user opens them, for the
// check that every window fits the screen and for the pictures of them.

// The application with every feature, on the platform installed already,
// without the information dialog at the start.
class FullApp : public CPelkApp {
 public:
  FullApp();

 protected:
  void InstallPlatform() override {}
  void OnAppAbout() override {}
};

// How much of a window a laptop's screen shows at once.
enum class Fit {
  kScrolls,     // its fields may scroll
  kWhole,       // every control, without a scroll bar of the window
  kWholeLists,  // whole, and each of its lists shows every row and column
};

// How a window is reached: the list shown first (0: the one shown), the menu
// command, then in each window opened the button pressed to open the next
// one; the last window opened is the one the row names. A list named is one
// whose first row is clicked, in the window that has it, before that window's
// button is pressed. A window that keeps a place of its own (the reminders)
// opens there, not over its owner.
struct Way {
  const char* window;
  int list;
  int command;
  std::vector<const char*> buttons;  // by their object names
  Fit fit = Fit::kWhole;
  const char* chosenList = nullptr;
  bool placesItself = false;
};

// Every window of the program, each by one way to it.
std::span<const Way> WindowWays();

// A window as it opened.
struct Opened {
  std::string name;
  QRect frame;
  QRect anchor;  // the frame of the window it belongs to; empty for none
  bool scrolls = false;      // its fields show a scroll bar
  bool listScrolls = false;  // one of its lists shows a scroll bar
};

// Watches the windows that open while a command runs: measures each once,
// hands it to the looker (when there is one), then presses the way's next
// button in it or else closes it, and closes the window whose button was
// pressed once the window it opened has gone.
class WindowWatch {
 public:
  using Looker = std::function<void(QWidget* window)>;

  WindowWatch(const QWidget* mainWindow, std::vector<const char*> buttons,
              const char* chosenList = nullptr,
              Looker looker = {});

  const std::vector<Opened>& Windows() const { return opened_; }
  // The buttons that were missing or disabled where the way presses them.
  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  struct Seen {
    QPointer<QWidget> window;
    bool pressed = false;
    std::size_t openedBefore = 0;
  };

  QWidget* Front() const;
  Seen* Find(const QWidget* window);
  void Look();
  void ChooseFirstRow(QWidget* window) const;
  void Press(QWidget* window, const char* name);
  void Measure(const QWidget* window);

  const QWidget* main_;
  std::vector<const char*> buttons_;
  const char* chosenList_;
  Looker looker_;
  QTimer timer_;
  std::vector<Seen> seen_;
  std::vector<Opened> opened_;
  std::vector<std::string> failures_;
  bool looking_ = false;
};

// Opens the window the way names in the running application; every window
// that opened, in order.
std::vector<Opened> OpenWindow(FullApp& app, const Way& way, WindowWatch::Looker looker = {});
