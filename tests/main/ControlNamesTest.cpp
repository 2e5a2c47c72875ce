// Every control of every window is named by its role: each window is opened
// as the user opens it, the buttons that lead to it are found by their names
// (a name the window lacks fails the way), and no control of any window is
// named by a number ("c1100"). Every control of a form has a name (the form
// names each); a control the code builds without a name is not reached by one.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <string>
#include <vector>

#include "WindowTestBase.h"
#include "WindowWays.h"

namespace {

using ControlNamesTest = WindowTestBase;

// The kinds of widgets a form places as controls (statics with a picture or
// a text the program sets included); the parts Qt builds inside them are not.
bool IsControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr ||
         (qobject_cast<const QAbstractSlider*>(widget) != nullptr &&
          qobject_cast<const QScrollBar*>(widget) == nullptr) ||
         qobject_cast<const QGroupBox*>(widget) != nullptr ||
         qobject_cast<const QTabWidget*>(widget) != nullptr ||
         qobject_cast<const QLabel*>(widget) != nullptr;
}

// Whether the widget is a part of another control (a combo box's edit, a
// spin box's edit, a list's scroll bars) rather than a control of the window.
bool IsInsideControl(const QWidget* widget, const QWidget* window) {
  for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
       up = up->parentWidget()) {
    if (IsControl(up) && qobject_cast<const QGroupBox*>(up) == nullptr &&
        qobject_cast<const QTabWidget*>(up) == nullptr) {
      return true;
    }
  }
  return false;
}

// The controls of the window that carry a number for a name.
std::vector<std::string> BadNames(const std::string& title, const QWidget* window) {
  static const QRegularExpression numbered(QStringLiteral("^c\\d"));
  std::vector<std::string> bad;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!IsControl(widget) || IsInsideControl(widget, window)) continue;
    const QString name = widget->objectName();
    if (numbered.match(name).hasMatch()) {
      bad.push_back(title + ": " + widget->metaObject()->className() + " \"" + name.toStdString() +
                    "\"");
    }
  }
  return bad;
}

TEST_F(ControlNamesTest, EveryWindowNamesEachControlByItsRole) {
  FullApp app;
  ASSERT_NO_FATAL_FAILURE(StartWithRecords(app));
  std::vector<std::string> bad;
  for (const Way& way : WindowWays()) {
    SCOPED_TRACE(way.window);
    const auto look = [&bad](QWidget* window) {
      const std::string title = window->windowTitle().toStdString();
      for (std::string& name : BadNames(title, window)) bad.push_back(std::move(name));
    };
    const std::vector<Opened> windows = OpenWindow(app, way, look);
    // A button the way presses that its window lacks is told as a window of
    // its own ("no enabled button ...").
    for (const Opened& opened : windows) {
      EXPECT_EQ(opened.name.rfind("no enabled button", 0), std::string::npos) << opened.name;
    }
    EXPECT_GT(windows.size(), way.buttons.size()) << "the window did not open";
  }
  for (const std::string& name : bad) ADD_FAILURE() << name;
  app.ExitInstance();
}

}  // namespace
