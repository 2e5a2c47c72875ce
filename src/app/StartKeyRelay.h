#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <vector>

class QAction;
class QKeyEvent;
class QWidget;

// Keys the user pressed while the program started wait in the queue until
// the event loop runs; by then the main window may not yet be the active
// window, so its shortcuts would not take them and they would be lost.
//
// While the documents load, the keys the window system sends to the start-up
// window are caught here: that window is gone before the event loop runs.
// Once the main window is shown (`HandOver`: the keys still on their way,
// also to the main window, are caught too), the first caught key that is
// the shortcut of one of its enabled commands runs that command as soon as
// the event loop runs; the keys after it were typed ahead at a window that
// did not exist yet and are dropped.
// From then until the start information shows (the relay's end), a key press
// that reaches the main window or one of its children while it is not the
// active window and is the shortcut of one of its enabled commands runs that
// command at once. Keys for any other window (a question of the load) pass.
class StartKeyRelay : public QObject {
 public:
  explicit StartKeyRelay(QWidget* startWindow);
  ~StartKeyRelay() override;
  StartKeyRelay(const StartKeyRelay&) = delete;
  StartKeyRelay& operator=(const StartKeyRelay&) = delete;

  // The keys still on their way to the start-up window are caught; from now
  // on the main window's keys are relayed.
  void HandOver(QWidget* frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool CatchAtStartWindow(QObject* watched, QEvent* event);
  bool RelayAtFrame(QObject* watched, QEvent* event);
  void RunCaughtKey();
  // The enabled command of the main window whose shortcut the key is.
  QAction* CommandOf(QKeyCombination key) const;
  bool IsIn(QObject* watched, const QWidget* window) const;

  QPointer<QWidget> startWindow_;
  QPointer<QWidget> arrivingFrame_;  // while the start-up window hands over
  QPointer<QWidget> frame_;
  std::vector<QKeyCombination> caught_;
};
