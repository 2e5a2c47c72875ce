#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

// Keys the user pressed while the program started wait in the queue until
// the event loop runs; by then the main window may not yet be the active
// window, so its shortcuts would not take them and they would be lost.
// While the relay is installed (from the start until the start information
// shows), a key press that reaches the main window or one of its children
// and is the shortcut of one of the window's enabled commands runs that
// command at once. Keys for any other window (a question of the load) pass.
class StartKeyRelay : public QObject {
 public:
  explicit StartKeyRelay(QWidget* frame);
  ~StartKeyRelay() override;
  StartKeyRelay(const StartKeyRelay&) = delete;
  StartKeyRelay& operator=(const StartKeyRelay&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The enabled command of the main window whose shortcut the key is.
  QAction* CommandOf(const QKeyEvent& key) const;
  bool IsInFrame(QObject* watched) const;

  QPointer<QWidget> frame_;
};
