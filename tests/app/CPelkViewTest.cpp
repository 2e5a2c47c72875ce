#include "app/CPelkView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <memory>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/CPelkDoc.h"
#include "app/EmptyListPicture.h"
#include "lists/CommandTable.h"
#include "records/CKunde.h"
#include "ui/ProgramColumnScale.h"

namespace {

constexpr int kViewWidth = 800;

struct Step {
  enum class Kind { kClick, kHeaderClick, kDrag, kKey };
  Kind kind;
  int first;   // row of a click or the start of a drag; the key
  int second;  // the row where a drag ends
  Qt::KeyboardModifiers modifiers;
};

Step Click(int row, Qt::KeyboardModifiers modifiers = {}) {
  return {Step::Kind::kClick, row, 0, modifiers};
}
Step HeaderClick() { return {Step::Kind::kHeaderClick, 0, 0, {}}; }
Step Drag(int from, int to, Qt::KeyboardModifiers modifiers = {}) {
  return {Step::Kind::kDrag, from, to, modifiers};
}
Step Key(int key, Qt::KeyboardModifiers modifiers = {}) {
  return {Step::Kind::kKey, key, 0, modifiers};
}

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class CPelkViewTest : public AppTestBase {
 protected:
  // The layout's widths are shown as they are unless a test scales them.
  CPelkViewTest() : doc(std::make_unique<CPelkDoc>()) { SetProgramColumnScale(CColumnScale()); }
  ~CPelkViewTest() override { SetProgramColumnScale(std::nullopt); }

  // The customer list with count rows "Name 0", "Name 1", ..., nothing marked.
  void SetCustomers(int count) {
    std::vector<CKunde> records(static_cast<std::size_t>(count));
    std::vector<int> indexes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      records[static_cast<std::size_t>(i)].SetKundenNr(10000 + i);
      records[static_cast<std::size_t>(i)].SetNachname(CStr::Format("Name %d", i));
      indexes[static_cast<std::size_t>(i)] = i;
    }
    doc->Databases.Kunden.Adopt(std::move(records), count);
    doc->Rows.Get<kKunde>() = {doc->Databases.Kunden, std::move(indexes)};
    doc->ListKind = kKunde;
    doc->Lists[kKunde].RowCount = count;
    doc->Lists[kKunde].CurRow = -1;
    doc->Lists[kKunde].RangeEnd = -1;
  }

  // Shows the view with a client area of the row positions below the header
  // (the last of them half visible).
  CPelkView& ShowView(int visibleRows) {
    if (!view) view = std::make_unique<CPelkView>(*doc);
    view->show();
    const int rowHeight = view->GetRowHeight();
    for (int pass = 0; pass < 3; ++pass) {
      const int frame = view->height() - view->viewport()->height();
      view->resize(kViewWidth, frame + (visibleRows + 1) * rowHeight + rowHeight / 2);
      view->viewport()->repaint();
      QApplication::processEvents();
    }
    EXPECT_EQ(view->GetVisibleRows(), visibleRows);
    return *view;
  }

  int Cur() const { return doc->Lists[doc->ListKind].CurRow; }
  int End() const { return doc->Lists[doc->ListKind].RangeEnd; }

  QPoint RowPoint(int row) const {
    const int rowHeight = view->GetRowHeight();
    return {view->GetRowNumberWidth() + 20,
            (row - view->GetFirstRow() + CPelkView::kHeaderRows) * rowHeight + rowHeight / 2};
  }

  void Mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = {}) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(view->viewport()->mapToGlobal(point)), button,
                      buttons, modifiers);
    QApplication::sendEvent(view->viewport(), &event);
  }
  void Press(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseButtonPress, point, Qt::LeftButton, modifiers);
  }
  void MoveTo(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseMove, point, Qt::LeftButton, modifiers);
  }
  void Release(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseButtonRelease, point, Qt::NoButton, modifiers);
  }
  void PressKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(view.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(view.get(), &release);
  }
  void Wheel(int delta) {
    const QPointF at(100, 100);
    QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
  }

  void Run(const Step& step) {
    switch (step.kind) {
      case Step::Kind::kClick:
        Press(RowPoint(step.first), step.modifiers);
        Release(RowPoint(step.first), step.modifiers);
        break;
      case Step::Kind::kHeaderClick:
        Press(QPoint(view->GetRowNumberWidth() + 20, 2));
        Release(QPoint(view->GetRowNumberWidth() + 20, 2));
        break;
      case Step::Kind::kDrag:
        Press(RowPoint(step.first), step.modifiers);
        MoveTo(RowPoint(step.second), step.modifiers);
        Release(RowPoint(step.second), step.modifiers);
        break;
      case Step::Kind::kKey: PressKey(step.first, step.modifiers); break;
    }
  }

  QImage Grab() const { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<CPelkDoc> doc;
  std::unique_ptr<CPelkView> view;
};

struct MarkingCase {
  const char* name;
  std::vector<Step> steps;
  int cur;
  int end;
};

TEST_F(CPelkViewTest, MouseAndKeysMarkRows) {
  const std::vector<MarkingCase> cases = {
      {"click", {Click(3)}, 3, 3},
      {"click in the header", {Click(3), HeaderClick()}, 3, 3},
      {"shift click below extends", {Click(3), Click(7, kShift)}, 3, 7},
      {"shift click above marks that row alone", {Click(7), Click(3, kShift)}, 3, 3},
      {"shift click with nothing marked", {Click(4, kShift)}, 4, 4},
      {"ctrl click with nothing marked", {Click(5, kCtrl)}, 5, 5},
      {"a drag moves the single mark", {Drag(2, 6)}, 6, 6},
      {"a shift drag extends", {Drag(2, 6, kShift)}, 2, 6},
      {"down with nothing marked", {Key(Qt::Key_Down)}, 0, 0},
      {"up with nothing marked", {Key(Qt::Key_Up)}, 49, 49},
      {"down twice", {Click(5), Key(Qt::Key_Down), Key(Qt::Key_Down)}, 7, 7},
      {"up stops at the first row", {Click(1), Key(Qt::Key_Up), Key(Qt::Key_Up)}, 0, 0},
      {"down stops at the last row", {Key(Qt::Key_End), Key(Qt::Key_Down)}, 49, 49},
      {"shift down extends", {Click(5), Key(Qt::Key_Down, kShift), Key(Qt::Key_Down, kShift)}, 5, 7},
      {"shift up shrinks, then the current row follows the end",
       {Click(5), Key(Qt::Key_Down, kShift), Key(Qt::Key_Down, kShift), Key(Qt::Key_Up, kShift),
        Key(Qt::Key_Up, kShift), Key(Qt::Key_Up, kShift)},
       4,
       4},
      {"shift down stops at the last row",
       {Key(Qt::Key_End), Key(Qt::Key_Up), Key(Qt::Key_Down, kShift), Key(Qt::Key_Down, kShift)},
       48,
       49},
      {"shift down with nothing marked", {Key(Qt::Key_Down, kShift)}, -1, -1},
      {"home", {Click(9), Key(Qt::Key_Home)}, 0, 0},
      {"end", {Key(Qt::Key_End)}, 49, 49},
      {"escape", {Click(5), Key(Qt::Key_Down, kShift), Key(Qt::Key_Escape)}, -1, -1},
      {"escape, then down", {Click(5), Key(Qt::Key_Escape), Key(Qt::Key_Down)}, 0, 0},
      {"escape, then up", {Click(5), Key(Qt::Key_Escape), Key(Qt::Key_Up)}, 49, 49},
      {"page down", {Click(0), Key(Qt::Key_PageDown)}, 18, 18},
      {"page up", {Key(Qt::Key_End), Key(Qt::Key_PageUp)}, 31, 31},
      {"shift page down", {Click(5), Key(Qt::Key_PageDown, kShift)}, 5, 23},
      {"left and right are not handled", {Click(5), Key(Qt::Key_Left), Key(Qt::Key_Right)}, 5, 5},
  };
  SetCustomers(50);
  ShowView(20);
  for (const MarkingCase& c : cases) {
    doc->Lists[kKunde].CurRow = -1;
    doc->Lists[kKunde].RangeEnd = -1;
    view->EnsureRowVisible(-1);
    for (const Step& step : c.steps) Run(step);
    EXPECT_EQ(Cur(), c.cur) << c.name;
    EXPECT_EQ(End(), c.end) << c.name;
  }
}

TEST_F(CPelkViewTest, KeysScrollTheMovedRowIntoSight) {
  SetCustomers(50);
  ShowView(20);
  Run(Click(18));  // the last whole row in sight
  EXPECT_EQ(view->GetFirstRow(), 0);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(view->GetFirstRow(), 1);
  PressKey(Qt::Key_End);
  EXPECT_EQ(view->GetFirstRow(), 31);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(view->GetFirstRow(), 0);
  Run(Click(5));
  PressKey(Qt::Key_PageDown, kShift);
  PressKey(Qt::Key_PageDown, kShift);  // the end of the marking is followed
  EXPECT_EQ(End(), 41);
  EXPECT_EQ(view->GetFirstRow(), 41 - 20 + 2);
}

TEST_F(CPelkViewTest, PageKeysMoveAtLeastOneRowInAShortWindow) {
  struct Case {
    int visibleRows;
    int step;
  };
  SetCustomers(50);
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 2}, Case{20, 18}}) {
    ShowView(c.visibleRows);
    Run(Key(Qt::Key_Home));
    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Cur(), c.step) << c.visibleRows;
    PressKey(Qt::Key_PageDown);
    EXPECT_EQ(Cur(), 2 * c.step) << c.visibleRows;
    // The current row stays in sight, in a window without a whole row at its top.
    EXPECT_LE(view->GetFirstRow(), Cur()) << c.visibleRows;
    EXPECT_GE(view->GetFirstRow() + std::max(c.visibleRows - 2, 0), Cur()) << c.visibleRows;
    PressKey(Qt::Key_PageUp);
    EXPECT_EQ(Cur(), c.step) << c.visibleRows;
  }
}

TEST_F(CPelkViewTest, TheWheelAddsUpSmallSteps) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    int firstRow;
  };
  const std::vector<Case> cases = {
      {"a notch scrolls three rows", {-120}, 3},
      {"a third of a notch scrolls a row", {-40}, 1},
      {"a sixth of a notch does not scroll yet", {-20}, 0},
      {"two sixths make a row", {-20, -20}, 1},
      {"the rest is kept", {-60, -60, -60}, 4},
      {"opposite steps cancel", {-20, 20, -20}, 0},
      {"back up", {-240, 120}, 3},
      {"not above the first row", {360}, 0},
  };
  QApplication::setWheelScrollLines(3);
  SetCustomers(100);
  for (const Case& c : cases) {
    view.reset();
    ShowView(20);
    for (int delta : c.deltas) Wheel(delta);
    EXPECT_EQ(view->GetFirstRow(), c.firstRow) << c.name;
  }
}

TEST_F(CPelkViewTest, DraggingAHeaderBorderResizesTheColumn) {
  SetCustomers(10);
  ShowView(10);
  const CColumnLayout& layout = doc->Lists[kKunde].Layout;
  const CColumnLayout before = layout;
  const int rowHeight = view->GetRowHeight();
  const int border = layout.GetRight(1) + view->GetRowNumberWidth();

  EXPECT_EQ(view->UpdateCursor(QPoint(border + 4, rowHeight)), 1);
  EXPECT_EQ(view->GetCursorKind(), ViewCursors::Kind::kColumnBorder);
  EXPECT_EQ(view->UpdateCursor(QPoint(border + 4, 3 * rowHeight)), -1);  // not in the header
  EXPECT_EQ(view->GetCursorKind(), ViewCursors::Kind::kArrow);

  Press(QPoint(border - 3, rowHeight));
  EXPECT_EQ(view->GetResizingColumn(), 1);
  struct Move {
    int dx;
    int width;
  };
  int x = border - 3;
  for (const Move& move : {Move{30, 162}, Move{-1000, 20}, Move{2000, 960}, Move{-900, 60}}) {
    x += move.dx;
    MoveTo(QPoint(x, rowHeight));
    EXPECT_EQ(layout.GetWidth(1), move.width) << move.dx;
    EXPECT_EQ(layout.GetWidth(0), before.GetWidth(0));
    EXPECT_EQ(layout.GetWidth(2), before.GetWidth(2));
    EXPECT_EQ(layout.GetRight(2), before.GetRight(2) + move.width - before.GetWidth(1));
  }
  Release(QPoint(x, rowHeight));
  EXPECT_EQ(view->GetResizingColumn(), -1);
  EXPECT_EQ(Cur(), -1);  // resizing marks nothing

  // Scrolled by two columns, the border of column 2 sits two columns further left.
  view->horizontalScrollBar()->setValue(2);
  ASSERT_EQ(view->GetFirstColumn(), 2);
  EXPECT_EQ(view->UpdateCursor(QPoint(layout.GetWidth(2) + view->GetRowNumberWidth(), rowHeight)), 2);
}

// The document's layout stays in reference pixels: a layout stored before
// the scaling opens as it was stored and is shown scaled, and a dragged
// border changes it in reference pixels, short moves adding up.
TEST_F(CPelkViewTest, TheLayoutIsShownScaledAndDraggedInReferencePixels) {
  SetProgramColumnScale(CColumnScale(1.5));
  SetCustomers(10);
  CColumnLayout stored(kKunde);
  stored.SetWidth(1, 120);
  stored.SaveToProfile("SpLay", kKunde);
  std::vector<unsigned char> before;
  ASSERT_TRUE(profile.GetBinary("SpLay", "Kun_SpLay", before));
  CColumnLayout& layout = doc->Lists[kKunde].Layout;
  layout.LoadFromProfile("SpLay", kKunde);
  ShowView(10);
  view->viewport()->repaint();
  EXPECT_EQ(layout, stored);
  layout.SaveToProfile("SpLay", kKunde);
  std::vector<unsigned char> after;
  ASSERT_TRUE(profile.GetBinary("SpLay", "Kun_SpLay", after));
  EXPECT_EQ(after, before);

  const int rowHeight = view->GetRowHeight();
  const int border = (56 + 120) * 3 / 2 + view->GetRowNumberWidth();
  EXPECT_EQ(view->UpdateCursor(QPoint(border + 4, rowHeight)), 1);
  EXPECT_EQ(view->UpdateCursor(QPoint(layout.GetRight(1) + view->GetRowNumberWidth(), rowHeight)),
            -1);  // the unscaled edge is no border on screen

  int x = border - 3;
  Press(QPoint(x, rowHeight));
  ASSERT_EQ(view->GetResizingColumn(), 1);
  struct Move {
    int dx;
    int width;
  };
  for (const Move& move : {Move{30, 140}, Move{-1000, 20}, Move{2000, 960}, Move{-900, 360},
                           Move{1, 361}, Move{1, 361}, Move{1, 362}}) {
    x += move.dx;
    MoveTo(QPoint(x, rowHeight));
    EXPECT_EQ(layout.GetWidth(1), move.width) << move.dx;
    EXPECT_EQ(layout.GetWidth(0), 56);
    EXPECT_EQ(layout.GetRight(2), 56 + move.width + 50);
  }
  Release(QPoint(x, rowHeight));
}

TEST_F(CPelkViewTest, OnlyTheRowsInSightAreFormatted) {
  SetCustomers(100000);
  ShowView(20);
  view->viewport()->repaint();
  CPelkView::PaintCounts counts = view->GetLastPaintCounts();
  EXPECT_EQ(counts.dataRows, 20);
  ASSERT_GT(counts.cells, 0);
  EXPECT_EQ(counts.cells % counts.dataRows, 0);
  const int columns = counts.cells / counts.dataRows;
  EXPECT_LT(columns, doc->Lists[kKunde].Layout.GetShown());

  ShowView(40);
  view->viewport()->repaint();
  counts = view->GetLastPaintCounts();
  EXPECT_EQ(counts.dataRows, 40);
  EXPECT_EQ(counts.cells, 40 * columns);

  // At the end of the list the positions below the last row fetch nothing.
  PressKey(Qt::Key_End);
  view->viewport()->repaint();
  EXPECT_EQ(view->GetFirstRow(), 99999 - 40 + 2);
  EXPECT_EQ(view->GetLastPaintCounts().dataRows, 39);
}

TEST_F(CPelkViewTest, RowsArePaintedInTheColoursOfTheirMarking) {
  SetCustomers(10);
  doc->Lists[kKunde].Layout.SetShown(2);  // room right of the last column
  doc->Lists[kKunde].CurRow = 2;
  doc->Lists[kKunde].RangeEnd = 4;
  ShowView(16);
  const QImage image = Grab();
  const int rowHeight = view->GetRowHeight();
  const int x = view->GetRowNumberWidth() + doc->Lists[kKunde].Layout.GetTotalWidth() + 20;
  const auto at = [&](int row) {
    return image.pixelColor(x, (row + CPelkView::kHeaderRows) * rowHeight + rowHeight / 2);
  };
  EXPECT_EQ(image.pixelColor(x, rowHeight), QColor(40, 200, 200));  // header
  EXPECT_EQ(at(1), QColor(220, 255, 255));
  EXPECT_EQ(at(2), QColor(45, 130, 130));  // the current row
  EXPECT_EQ(at(3), QColor(175, 210, 210));
  EXPECT_EQ(at(4), QColor(125, 210, 210));
  EXPECT_EQ(at(5), QColor(220, 255, 255));
  EXPECT_EQ(at(6), QColor(170, 255, 255));
  EXPECT_EQ(at(12), QColor(170, 255, 255));  // below the list
  EXPECT_EQ(at(13), QColor(220, 255, 255));
}

TEST_F(CPelkViewTest, TheRowNumberColumnFitsTheRowCountButAtLeast1000) {
  QFont font("Arial");
  font.setPointSize(10);
  for (const auto& [count, widest] : {std::pair{5, "1000"}, std::pair{12345, "12345"}}) {
    SetCustomers(count);
    ShowView(5);
    EXPECT_EQ(view->GetRowNumberWidth(),
              QFontMetrics(font, view->viewport()).horizontalAdvance(widest) + 9)
        << count;
  }
}

TEST_F(CPelkViewTest, AnEmptyListShowsThePictureAndIgnoresInput) {
  SetCustomers(0);
  ShowView(20);
  const QImage image = Grab();
  const int x = (view->viewport()->width() - EmptyListPicture::kWidth) / 2;
  const int y = static_cast<int>(2 * view->GetRowHeight() * 2.7);
  EXPECT_EQ(image.copy(x, y, EmptyListPicture::kWidth, EmptyListPicture::kHeight),
            EmptyListPicture::Get().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(view->GetLastPaintCounts().dataRows, 0);

  for (const Step& step : {Click(3), Click(3, kShift), Key(Qt::Key_Down), Key(Qt::Key_Up),
                           Key(Qt::Key_End), Key(Qt::Key_PageDown)}) {
    Run(step);
    EXPECT_EQ(Cur(), -1);
    EXPECT_EQ(End(), -1);
  }
  const int border = doc->Lists[kKunde].Layout.GetRight(0) + view->GetRowNumberWidth();
  EXPECT_EQ(view->UpdateCursor(QPoint(border, view->GetRowHeight())), -1);
}

TEST_F(CPelkViewTest, TheDocumentsUpdateScrollsToTheCurrentRowAndTheFirstColumn) {
  SetCustomers(100);
  ShowView(20);
  view->horizontalScrollBar()->setValue(3);
  ASSERT_EQ(view->GetFirstColumn(), 3);
  doc->Lists[kKunde].CurRow = doc->Lists[kKunde].RangeEnd = 60;

  doc->UpdateViews(true, false);
  EXPECT_EQ(view->GetFirstRow(), 60 - 20 + 2);
  EXPECT_EQ(view->GetFirstColumn(), 3);
  doc->UpdateViews(false, true);
  EXPECT_EQ(view->GetFirstColumn(), 0);

  // A view that is gone is not called.
  view.reset();
  doc->UpdateViews(true, true);
}

TEST_F(CPelkViewTest, TheContextMenuUsesTheCommandsThatExist) {
  SetCustomers(3);
  ShowView(5);
  std::unique_ptr<QMenu> menu = view->CreateContextMenu();
  std::vector<std::string> texts;
  for (QAction* action : menu->actions()) {
    texts.push_back(action->isSeparator() ? "|" : action->text().toStdString());
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->isEnabled()) << texts.back();
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Mit Kundenkartei arbeiten ...\tStrg+K",
                       "Mit Produktkartei arbeiten ...\tStrg+P",
                       "Mit Produktgruppenkartei arbeiten ...\tStrg+G",
                       "Mit Umsatzdatenkartei arbeiten ...\tStrg+U", "|",
                       "Kundenanalyse anzeigen ...\tStrg+A", "|",
                       "Mit Terminservicekarte arbeiten ...\tStrg+T", "|",
                       "Mit Zielplanung arbeiten ...\tStrg+Z", "|",
                       "Topkundenliste anzeigen ...\tStrg+H", "|",
                       "Datenliste sortieren ...\tStrg+R", "Daten suchen ...\tStrg+F",
                       "Daten extrahieren ...\tStrg+E", "|",
                       "Datenfilter ändern ...\tStrg+I",
                       "Beobachtungszeiträume ändern ...\tStrg+Alt+Z"}));

  QAction search(QString::fromUtf8("Daten &suchen ..."));
  view->SetCommandLookup([&](int id) { return id == CommandId::kSuchen ? &search : nullptr; });
  menu = view->CreateContextMenu();
  EXPECT_EQ(menu->actions().at(14), &search);
  EXPECT_TRUE(menu->actions().at(14)->isEnabled());
  EXPECT_FALSE(menu->actions().at(13)->isEnabled());
}

}  // namespace
