#include "app/StartKeyRelay.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

namespace {

void PostKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(to, new QKeyEvent(type, key, modifiers));
  }
}

// A start-up window and a main window with the order command on Ctrl+B.
class StartKeyRelayTest : public ::testing::Test {
 protected:
  StartKeyRelayTest() {
    order_ = new QAction(&frame_);
    order_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_B));
    frame_.addAction(order_);
    QObject::connect(order_, &QAction::triggered, [this] { ++runs; });
    start_.show();
  }

  QWidget start_;
  QWidget frame_;
  QAction* order_ = nullptr;
  int runs = 0;
};

}  // namespace

// Keys at the start-up window, and those that reach the main window while
// it takes over, run no command before the event loop runs after the start;
// then only the first key that is a command's runs it, once.
TEST_F(StartKeyRelayTest, CaughtKeysRunTheFirstCommandOnceAfterTheHandOver) {
  StartKeyRelay relay(&start_);
  PostKey(&start_, Qt::Key_A, Qt::NoModifier);
  QCoreApplication::processEvents();
  PostKey(&start_, Qt::Key_B, Qt::ControlModifier);
  frame_.show();
  PostKey(&frame_, Qt::Key_B, Qt::ControlModifier);

  relay.HandOver(&frame_);
  start_.hide();
  EXPECT_EQ(runs, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

// A key that is no command's, or a command that is disabled, runs nothing;
// nor does anything run when the relay ends before the event loop.
TEST_F(StartKeyRelayTest, NothingRunsForOtherKeysADisabledCommandOrAnEndedRelay) {
  for (const int variant : {0, 1, 2}) {
    SCOPED_TRACE(variant);
    runs = 0;
    order_->setEnabled(variant != 1);
    auto relay = std::make_unique<StartKeyRelay>(&start_);
    PostKey(&start_, variant == 0 ? Qt::Key_C : Qt::Key_B, Qt::ControlModifier);
    frame_.show();
    relay->HandOver(&frame_);
    if (variant == 2) relay.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
  }
}
