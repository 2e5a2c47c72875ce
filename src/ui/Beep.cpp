#include "Beep.h"

#include <QApplication>
#include <utility>

namespace beep {

namespace {

std::function<void()>& Listener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void Sound() {
  if (Listener()) {
    Listener()();
  } else {
    QApplication::beep();
  }
}

std::function<void()> SetListener(std::function<void()> listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace beep
