#include "StartKeyRelay.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <utility>

StartKeyRelay::StartKeyRelay(QWidget* startWindow) : startWindow_(startWindow) {
  QCoreApplication::instance()->installEventFilter(this);
}

StartKeyRelay::~StartKeyRelay() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

// Keys that reach the main window meanwhile wait with the others: no
// command runs before the start-up window is gone.
void StartKeyRelay::HandOver(QWidget* frame) {
  arrivingFrame_ = frame;
  QCoreApplication::processEvents();
  startWindow_ = nullptr;
  arrivingFrame_ = nullptr;
  frame_ = frame;
  if (caught_.empty()) return;
  QMetaObject::invokeMethod(this, [this] { RunCaughtKey(); }, Qt::QueuedConnection);
}

bool StartKeyRelay::eventFilter(QObject* watched, QEvent* event) {
  return CatchAtStartWindow(watched, event) || RelayAtFrame(watched, event);
}

// The start-up window takes no keys of its own; a shortcut waiting for the
// key press is not tried either.
bool StartKeyRelay::CatchAtStartWindow(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return false;
  }
  const bool atStart = (startWindow_ && IsIn(watched, startWindow_.data())) ||
                       (arrivingFrame_ && IsIn(watched, arrivingFrame_.data()));
  if (!atStart) return false;
  if (type == QEvent::KeyPress) caught_.push_back(static_cast<QKeyEvent*>(event)->keyCombination());
  event->accept();
  return true;
}

bool StartKeyRelay::RelayAtFrame(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !frame_ || !frame_->isVisible() || !IsIn(watched, frame_.data()) ||
      frame_->isActiveWindow()) {
    return false;
  }
  QAction* command = CommandOf(static_cast<QKeyEvent*>(event)->keyCombination());
  if (command == nullptr) return false;
  command->trigger();
  return true;
}

// The command may run a dialog of its own, and the relay may end meanwhile.
void StartKeyRelay::RunCaughtKey() {
  const std::vector<QKeyCombination> keys = std::exchange(caught_, {});
  if (!frame_ || !frame_->isVisible() || QApplication::activeModalWidget() != nullptr) return;
  for (const QKeyCombination key : keys) {
    if (QAction* command = CommandOf(key)) {
      command->trigger();
      return;
    }
  }
}

bool StartKeyRelay::IsIn(QObject* watched, const QWidget* window) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && widget->window() == window && QApplication::activeModalWidget() == nullptr;
}

QAction* StartKeyRelay::CommandOf(QKeyCombination key) const {
  const QKeySequence pressed(key);
  for (QAction* action : frame_->findChildren<QAction*>()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return action;
  }
  return nullptr;
}
