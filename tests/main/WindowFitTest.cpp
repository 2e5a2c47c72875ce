// Every window of the program opens whole on a laptop's screen: the program
// starts with all its features over a few records, each window is opened as
// the user opens it (a menu command, then the buttons named), and its frame
// is checked against the screen the test platform gives (1366 x 768 or
// 1280 x 800) with room for a window manager's frame.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <QMargins>
#include <vector>

#include "WindowTestBase.h"
#include "WindowWays.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "ui/ScreenFit.h"

namespace {

using WindowFitTest = WindowTestBase;

// Each window's frame, with the room of a window manager's title bar and
// borders, lies on the screen's available area; a window that belongs to
// another is centred over it where the screen leaves room.
void ExpectFits(const Opened& window, const QRect& area, bool centred) {
  SCOPED_TRACE(window.name);
  ASSERT_TRUE(window.frame.isValid());
  const QRect framed(window.frame.left() - screen_fit::kBorderRoom,
                     window.frame.top() - screen_fit::kTitleBarRoom,
                     window.frame.width() + 2 * screen_fit::kBorderRoom,
                     window.frame.height() + screen_fit::kTitleBarRoom + screen_fit::kBorderRoom);
  EXPECT_LE(framed.width(), area.width());
  EXPECT_LE(framed.height(), area.height());
  EXPECT_GE(window.frame.left(), area.left());
  EXPECT_GE(window.frame.top(), area.top());
  EXPECT_LE(window.frame.right(), area.right());
  EXPECT_LE(window.frame.bottom(), area.bottom());
  if (!centred || window.anchor.isEmpty()) return;
  const QRect room = area.marginsRemoved(QMargins(window.frame.width() / 2, window.frame.height() / 2,
                                                  window.frame.width() / 2, window.frame.height() / 2));
  if (!room.contains(window.anchor.center())) return;
  // Cards stacked over others stand a few pixels right of the centre.
  EXPECT_LE(std::abs(window.frame.center().x() - window.anchor.center().x()), 12);
  EXPECT_LE(std::abs(window.frame.center().y() - window.anchor.center().y()), 1);
}

// A window that fits whole shows no scroll bar of its own; where its lists
// must show whole too, none of them shows one either.
void ExpectShowsWhole(const Opened& window, Fit fit) {
  SCOPED_TRACE(window.name);
  if (fit != Fit::kScrolls) { EXPECT_FALSE(window.scrolls) << "the window's fields scroll"; }
  if (fit == Fit::kWholeLists) {
    EXPECT_FALSE(window.listScrolls) << "a list of the window scrolls";
  }
}

TEST_F(WindowFitTest, EveryWindowOpensWholeOnTheScreenCentredOverItsOwner) {
  FullApp app;
  ASSERT_NO_FATAL_FAILURE(StartWithRecords(app));
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

  const QRect main = app.GetMainWindow()->frameGeometry();
  EXPECT_TRUE(area.contains(main)) << main.x() << "," << main.y() << " " << main.width() << "x"
                                   << main.height();
  for (const Way& way : WindowWays()) {
    SCOPED_TRACE(way.window);
    const std::vector<Opened> windows = OpenWindow(app, way);
    ASSERT_GT(windows.size(), way.buttons.size())
        << "the window did not open"
        << (platform.prompts.Boxes().empty() ? std::string()
                                              : ": " + platform.prompts.Boxes().back().text.ToUtf8());
    for (std::size_t i = 0; i < windows.size(); ++i) {
      ExpectFits(windows[i], area, !way.placesItself || i != way.buttons.size());
    }
    ExpectShowsWhole(windows[way.buttons.size()], way.fit);
  }
  app.ExitInstance();
}

}  // namespace
