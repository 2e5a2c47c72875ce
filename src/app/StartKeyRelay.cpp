#include "StartKeyRelay.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

StartKeyRelay::StartKeyRelay(QWidget* frame) : frame_(frame) {
  QCoreApplication::instance()->installEventFilter(this);
}

StartKeyRelay::~StartKeyRelay() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool StartKeyRelay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !IsInFrame(watched) || frame_->isActiveWindow()) {
    return false;
  }
  QAction* command = CommandOf(*static_cast<QKeyEvent*>(event));
  if (command == nullptr) return false;
  command->trigger();
  return true;
}

bool StartKeyRelay::IsInFrame(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return frame_ && frame_->isVisible() && widget != nullptr && widget->window() == frame_.data() &&
         QApplication::activeModalWidget() == nullptr;
}

QAction* StartKeyRelay::CommandOf(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (QAction* action : frame_->findChildren<QAction*>()) {
    if (action->isEnabled() && action->shortcuts().contains(pressed)) return action;
  }
  return nullptr;
}
