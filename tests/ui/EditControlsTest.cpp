#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QTreeWidgetItem>
#include <cmath>

#include "desktop/QtText.h"
#include "ui/CAutoEdit.h"
#include "ui/CAutoTextEdit.h"
#include "ui/CInfoPopup.h"
#include "ui/CNotifyTreeCtrl.h"
#include "ui/CTipCtrl.h"

namespace {

void Type(QWidget& widget, const QString& text, int key = Qt::Key_unknown) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
}

struct Shown {
  std::string text;
  std::string selected;
};

Shown StateOf(const CAutoEdit& edit) {
  return {edit.text().toStdString(), edit.selectedText().toStdString()};
}

void Mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& at) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

TEST(CAutoEdit, CompletesWithTheMostFrequentCandidate) {
  CAutoEdit edit;
  for (const char* city : {"Bern", "Berlin", "Bonn", "Bern", ""}) edit.AddCandidate(CStr(city));
  int completions = 0;
  QObject::connect(&edit, &CAutoEdit::Completed, [&completions] { ++completions; });
  struct Step {
    QString typed;
    int key;
    Shown after;
  };
  const Step steps[] = {
      {QStringLiteral("B"), Qt::Key_B, {"Bern", "ern"}},  // count 2 beats count 1
      {QStringLiteral("e"), Qt::Key_E, {"Bern", "rn"}},   // typed over the selection
      {QStringLiteral("r"), Qt::Key_R, {"Bern", "n"}},
      {QStringLiteral("l"), Qt::Key_L, {"Berlin", "in"}},
      {QStringLiteral("\b"), Qt::Key_Backspace, {"Berl", ""}},  // completes nothing
      {QStringLiteral("x"), Qt::Key_X, {"Berlx", ""}},
  };
  for (const Step& step : steps) {
    Type(edit, step.typed, step.key);
    const Shown shown = StateOf(edit);
    EXPECT_EQ(shown.text, step.after.text) << step.typed.toStdString();
    EXPECT_EQ(shown.selected, step.after.selected) << step.typed.toStdString();
  }
  EXPECT_EQ(completions, 4);

  edit.clear();
  Type(edit, QStringLiteral("b"), Qt::Key_B);  // case-sensitive
  EXPECT_EQ(edit.text(), QStringLiteral("b"));
  EXPECT_EQ(edit.FindCompletion(CStr("Bonn")), CStr("Bonn"));  // equal text matches
  EXPECT_TRUE(edit.FindCompletion(CStr("Bonna")).IsEmpty());
}

TEST(CAutoEdit, CandidatesAddedLaterAreCountedIn) {
  CAutoEdit edit;
  edit.AddCandidate(CStr("Graz"));
  Type(edit, QStringLiteral("G"), Qt::Key_G);  // prepares the list
  EXPECT_EQ(edit.text(), QStringLiteral("Graz"));
  edit.AddCandidate(CStr("Gmünd"));
  edit.AddCandidate(CStr("Gmünd"));
  EXPECT_EQ(edit.FindCompletion(CStr("G")), CStr("Gmünd"));

  CAutoEdit copy;
  copy.AddCandidate(CStr("Wien"));
  Type(copy, QStringLiteral("W"), Qt::Key_W);
  copy.CopyCandidates(edit);
  EXPECT_EQ(copy.FindCompletion(CStr("G")), CStr("Gmünd"));
  EXPECT_TRUE(copy.FindCompletion(CStr("W")).IsEmpty());
}

TEST(CInfoPopup, WideTextsWrapWithinTheLimit) {
  QWidget parent;
  parent.resize(800, 600);
  CInfoPopup short_(&parent, QStringLiteral("  Kurz  \r\nZweite Zeile"), 200);
  CInfoPopup long_(&parent, QString(QStringLiteral("Wort ")).repeated(60), 200);
  CInfoPopup oneLine(&parent, QString(QStringLiteral("Wort ")).repeated(2).trimmed(), 200);
  EXPECT_FALSE(short_.isVisible());
  EXPECT_LT(short_.GetPopupSize().width(), CInfoPopup::kMaxWidth);
  EXPECT_EQ(long_.GetPopupSize().width(), CInfoPopup::kMaxWidth);
  // The line height of the popup's own font, whatever face that resolves to:
  // its exact line spacing rounded up, as the label lays the lines out.
  const int lineHeight =
      static_cast<int>(std::ceil(QFontMetricsF(oneLine.font()).lineSpacing()));
  EXPECT_EQ(oneLine.GetPopupSize().height(), lineHeight + 4);
  EXPECT_EQ(short_.GetPopupSize().height(), 2 * lineHeight + 4);
  EXPECT_GT(long_.GetPopupSize().height(), 2 * lineHeight + 4);  // wrapped lines
}

TEST(CInfoPopup, OpensBelowTheCursorOrAboveAndLeftNearTheEdges) {
  const QRect area(0, 0, 500, 400);
  const QSize size(100, 40);
  struct Case {
    QPoint cursor;
    QPoint at;
  };
  const Case cases[] = {
      {{10, 10}, {10, 32}},
      {{450, 10}, {400, 32}},    // the right edge
      {{10, 350}, {10, 288}},    // the bottom edge: above the cursor
      {{490, 390}, {400, 328}},
      {{400, 338}, {400, 360}},  // just fits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInfoPopup::PlaceAt(c.cursor, size, area), c.at)
        << c.cursor.x() << "," << c.cursor.y();
  }
}

TEST(CInfoPopup, ShowsAfterTheDelayAndHidesWhenTheMouseMoves) {
  QWidget parent;
  parent.resize(500, 400);
  parent.show();
  CInfoPopup popup(&parent, QStringLiteral("Hinweis"), 10);
  QElapsedTimer waited;
  waited.start();
  while (!popup.isVisible() && waited.elapsed() < 2000) QApplication::processEvents();
  ASSERT_TRUE(popup.isVisible());
  popup.ShowAt(QPoint(20, 30));
  EXPECT_EQ(popup.pos(), QPoint(20, 52));
  Mouse(&popup, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));  // swallowed
  EXPECT_TRUE(popup.isVisible());
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), popup.mapToGlobal(QPointF(3, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&popup, &move);
  EXPECT_FALSE(popup.isVisible());
}

TEST(CNotifyTreeCtrl, ReportsDoubleClicksOfEitherButton) {
  CNotifyTreeCtrl tree;
  tree.resize(200, 200);
  auto* first = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("eins")});
  new QTreeWidgetItem(&tree, QStringList{QStringLiteral("zwei")});
  tree.show();
  std::vector<int> reported;
  QObject::connect(&tree, &CNotifyTreeCtrl::DoubleClicked,
                   [&reported](int button) { reported.push_back(button); });
  const QPoint onFirst = tree.visualItemRect(first).center();
  QWidget* viewport = tree.viewport();

  Mouse(viewport, QEvent::MouseButtonPress, Qt::RightButton, onFirst);
  Mouse(viewport, QEvent::MouseButtonRelease, Qt::RightButton, onFirst);
  EXPECT_TRUE(tree.selectedItems().isEmpty());  // the right button selects nothing

  Mouse(viewport, QEvent::MouseButtonDblClick, Qt::RightButton, onFirst);
  Mouse(viewport, QEvent::MouseButtonPress, Qt::LeftButton, onFirst);
  Mouse(viewport, QEvent::MouseButtonRelease, Qt::LeftButton, onFirst);
  Mouse(viewport, QEvent::MouseButtonDblClick, Qt::LeftButton, onFirst);
  EXPECT_EQ(reported,
            (std::vector<int>{CNotifyTreeCtrl::kRightButton, CNotifyTreeCtrl::kLeftButton}));
  EXPECT_EQ(tree.currentItem(), first);
}

TEST(CTipCtrl, TextsAskedForWhenShownAndToolsRemoved) {
  QWidget host;
  CTipCtrl tips(&host);
  int asked = 0;
  tips.AddRectTool(
      &host,
      [&asked](int id) {
        ++asked;
        return QStringLiteral("Spalte %1").arg(id);
      },
      QRect(0, 0, 10, 10), 7);
  tips.AddRectTool(&host, QStringLiteral("fest"), QRect(20, 0, 10, 10), 8);
  EXPECT_EQ(tips.RectToolAt(&host, QPoint(5, 5)), QStringLiteral("Spalte 7"));
  EXPECT_EQ(tips.RectToolAt(&host, QPoint(5, 6)), QStringLiteral("Spalte 7"));
  EXPECT_EQ(asked, 2);
  tips.RemoveTool(&host, 7);
  EXPECT_TRUE(tips.RectToolAt(&host, QPoint(5, 5)).isEmpty());
  tips.RemoveTool(&host, 99);  // no such tool
  EXPECT_EQ(tips.RectToolAt(&host, QPoint(25, 5)), QStringLiteral("fest"));
}

TEST(CAutoTextEdit, CompletesMultiLineRemarksAtTheEndOfTheText) {
  CAutoTextEdit edit;
  edit.AddCandidate(CStr("Allergie\r\nNussöl meiden"));
  edit.AddCandidate(CStr("Allergie\r\nNussöl meiden"));
  edit.AddCandidate(CStr("Allergisch gegen Duft"));
  int completions = 0;
  QObject::connect(&edit, &CAutoTextEdit::Completed, [&completions] { ++completions; });
  const auto selected = [&edit] { return edit.textCursor().selectedText().toStdString(); };

  Type(edit, QStringLiteral("A"), Qt::Key_A);
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("Allergie\nNussöl meiden"));
  // The tail after the typed text is selected (a line break reads U+2029).
  EXPECT_EQ(selected(), "llergie\u2029Nussöl meiden");
  for (const char* typed : {"l", "l", "e", "r", "g", "i", "s"}) {
    Type(edit, QString::fromLatin1(typed), Qt::Key_unknown);
  }
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("Allergisch gegen Duft"));
  EXPECT_EQ(completions, 8);

  // A line typed after a line break matches a candidate's CR LF.
  edit.setPlainText(QStringLiteral("Allergie"));
  edit.moveCursor(QTextCursor::End);
  Type(edit, QStringLiteral("\r"), Qt::Key_Return);
  Type(edit, QStringLiteral("N"), Qt::Key_N);
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("Allergie\nNussöl meiden"));

  // Typing inside the text completes nothing.
  edit.setPlainText(QStringLiteral("llergie"));
  edit.moveCursor(QTextCursor::Start);
  const int before = completions;
  Type(edit, QStringLiteral("A"), Qt::Key_A);
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("Allergie"));
  EXPECT_EQ(completions, before);
}
