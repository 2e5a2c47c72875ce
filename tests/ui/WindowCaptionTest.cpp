#include "ui/WindowCaption.h"

#include <gtest/gtest.h>

#include <QWidget>

// Titles up to the limit stay whole; a longer one keeps its start and ends
// in "...", at exactly the limit.
TEST(WindowCaption, LongTitlesAreCutToTheLimit) {
  const QString start = QStringLiteral("Kundenkarteikarte für Kunde 10000 / Anna Alt geb. ");
  struct Case {
    int nameLength;
    bool cut;
  };
  for (const Case c : {Case{0, false}, Case{kMaxCaptionLength - 50, false},
                       Case{kMaxCaptionLength - 49, true}, Case{10000, true}}) {
    const QString title = start + QString(c.nameLength, QLatin1Char('x'));
    const QString shown = CutCaption(title);
    if (!c.cut) {
      EXPECT_EQ(shown, title) << c.nameLength;
      continue;
    }
    EXPECT_EQ(shown.size(), kMaxCaptionLength) << c.nameLength;
    EXPECT_TRUE(shown.startsWith(start + QStringLiteral("xx"))) << c.nameLength;
    EXPECT_TRUE(shown.endsWith(QStringLiteral("x..."))) << c.nameLength;
  }
  QWidget window;
  SetWindowCaption(&window, start + QString(10000, QLatin1Char('x')));
  EXPECT_EQ(window.windowTitle().size(), kMaxCaptionLength);
}
