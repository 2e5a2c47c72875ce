#include "ui/CSortListCtrl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/TestPlatform.h"
#include "ui/ProgramColumnScale.h"
#include "desktop/QtText.h"
#include "ui/CRefusalSign.h"

namespace {

// A record of three fields (1 number, 2 name, 3 city) that counts how often
// a field text is formatted.
struct Row {
  int number = 0;
  CStr name;
  CStr city;

  static inline long formatted = 0;

  CStr GetFieldText(int field) const {
    ++formatted;
    switch (field) {
      case 1:
        return CStr::CStr_FromInt(number, "%d");
      case 2:
        return name;
      case 3:
        return city;
      default:
        return CStr();
    }
  }
  int CompareField(const Row& other, int field) const {
    switch (field) {
      case 1:
        return number < other.number ? -1 : number > other.number ? 1 : 0;
      case 2:
        return name.Compare(other.name) < 0 ? -1 : name.Compare(other.name) > 0 ? 1 : 0;
      case 3:
        return city.Compare(other.city) < 0 ? -1 : city.Compare(other.city) > 0 ? 1 : 0;
      default:
        return 0;
    }
  }
  bool IsEqual(const Row& other) const {
    return number == other.number && name == other.name && city == other.city;
  }
};

std::vector<Row> Rows(std::initializer_list<std::tuple<int, const char*, const char*>> rows) {
  std::vector<Row> result;
  for (const auto& [number, name, city] : rows) result.push_back({number, CStr(name), CStr(city)});
  return result;
}

// The numbers of the rows as the list shows them.
std::vector<int> Shown(const CSortListCtrl& list) {
  std::vector<int> numbers;
  for (int row = 0; row < list.GetItemCount(); ++row) {
    numbers.push_back(std::stoi(list.GetItemText(row, 0).Bytes()));
  }
  return numbers;
}

// A list with the columns number, name, city and the keys name, number.
class SortListTest : public ::testing::Test {
 protected:
  // Widths are shown as given unless a test scales them.
  void SetUp() override {
    SetProgramColumnScale(CColumnScale());
    list.InsertColumn(0, CStr("Nr."), Qt::AlignLeft, 50);
    list.InsertColumn(1, CStr("Name *"), Qt::AlignLeft, 120);
    list.InsertColumn(2, CStr("Ort"), Qt::AlignLeft, 90);
    list.SetColumnFields({1, 2, 3, -1});
    list.SetTypeAheadColumn(1);
    list.GetSortKeys().Set(2, 1, 0, 1, 1, 1);
  }
  void TearDown() override { SetProgramColumnScale(std::nullopt); }

  void Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool twice = false) {
    const int y = row < 0 ? list.viewport()->height() - 2 : list.rowViewportPosition(row) + 2;
    const QPoint at(5, y);
    const QPoint global = list.viewport()->mapToGlobal(at);
    QMouseEvent press(twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, global,
                      Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(list.viewport(), &release);
  }

  void Type(const QString& text) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&list, &key);
  }

  TestPlatform platform;
  CSortListCtrl list;
};

TEST_F(SortListTest, FillSortsTheArrayAndSelectsTheSameRecordOrNone) {
  std::vector<Row> rows =
      Rows({{4, "dora", "A"}, {2, "bert", "B"}, {3, "bert", "C"}, {1, "anna", "D"}});
  list.FillList(rows, 4, 0);  // dora
  EXPECT_EQ(Shown(list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(rows[0].number, 1);  // the caller's array is sorted in place
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{3});
  EXPECT_EQ(list.GetSelectionMark(), 3);

  for (int select : {-1, 4, 99, -7}) {
    list.FillList(rows, 4, select);
    EXPECT_TRUE(list.GetSelectedRows().empty()) << select;
    EXPECT_EQ(list.GetSelectionMark(), -1) << select;
  }

  // Equal records: the one chosen is the one selected, wherever it goes.
  std::vector<Row> twins = Rows({{5, "x", "Q"}, {5, "x", "Q"}, {1, "a", "Q"}});
  list.FillList(twins, 3, 1);
  ASSERT_EQ(list.GetSelectedRows().size(), 1u);
  EXPECT_EQ(twins[static_cast<std::size_t>(list.GetSelectionMark())].number, 5);

  // A count beyond the array is cut to it.
  list.FillList(rows, 10, -1);
  EXPECT_EQ(list.GetItemCount(), 4);

  // Only the rows in use are sorted; those after them stay where they are.
  std::vector<Row> partly =
      Rows({{3, "carl", "A"}, {1, "anna", "B"}, {2, "bert", "C"}, {0, "zoe", "D"}, {9, "abel", "E"}});
  list.FillList(partly, 3, 2);  // bert
  std::vector<int> numbers;
  for (const Row& row : partly) numbers.push_back(row.number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 0, 9}));
  EXPECT_EQ(list.GetSelectionMark(), 1);
}

TEST_F(SortListTest, HeaderClicksRotateTheKeysAndFlipTheDirection) {
  std::vector<Row> rows =
      Rows({{4, "bert", "A"}, {2, "bert", "B"}, {3, "anna", "B"}, {1, "carl", "A"}});
  list.FillList(rows, 4, -1);
  EXPECT_EQ(Shown(list), (std::vector<int>{3, 2, 4, 1}));
  using A = CSortListHeader::Arrow;
  struct Step {
    int column;
    CSortKeys keys;
    std::vector<A> arrows;
    std::vector<int> shown;
  };
  const Step steps[] = {
      {2, CSortKeys(3, 2, 1, 1, 1, 1), {A::kNoArrow, A::kNoArrow, A::kArrowDown}, {4, 1, 3, 2}},
      {2, CSortKeys(3, 2, 1, -1, 1, 1), {A::kNoArrow, A::kNoArrow, A::kArrowUp}, {3, 2, 4, 1}},
      {0, CSortKeys(1, 3, 2, 1, -1, 1), {A::kArrowDown, A::kNoArrow, A::kNoArrow}, {1, 2, 3, 4}},
      {0, CSortKeys(1, 3, 2, -1, -1, 1), {A::kArrowUp, A::kNoArrow, A::kNoArrow}, {4, 3, 2, 1}},
      {1, CSortKeys(2, 1, 3, 1, -1, -1), {A::kNoArrow, A::kArrowDown, A::kNoArrow}, {3, 4, 2, 1}},
  };
  for (const Step& step : steps) {
    list.SortByColumn(step.column, rows, 4);
    EXPECT_EQ(list.GetSortKeys(), step.keys) << step.column;
    for (int column = 0; column < 3; ++column) {
      EXPECT_EQ(list.GetSortArrow(column), step.arrows[static_cast<std::size_t>(column)])
          << step.column << " " << column;
    }
    EXPECT_EQ(Shown(list), step.shown) << step.column;
    for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(rows[row].number, step.shown[row]);
  }

  // Two columns bound to one field both carry the arrow.
  list.SetColumnFields({2, 2, 3, -1});
  list.UpdateSortArrows();
  EXPECT_EQ(list.GetSortArrow(0), A::kArrowDown);
  EXPECT_EQ(list.GetSortArrow(1), A::kArrowDown);
}

TEST_F(SortListTest, ResortingKeepsTheSelectedRecordsSelected) {
  std::vector<Row> rows = Rows(
      {{1, "eva", "A"}, {2, "dora", "B"}, {3, "carl", "C"}, {4, "bert", "D"}, {5, "anna", "E"}});
  list.SetSingleSelection(false);
  list.FillList(rows, 5, -1);  // by name: 5 4 3 2 1
  list.SelectRows({1, 3}, 3);  // numbers 4 and 2
  list.SortByColumn(0, rows, 5);  // by number: 1 2 3 4 5
  EXPECT_EQ(list.GetSelectedRows(), (std::vector<int>{1, 3}));
  EXPECT_EQ(list.GetSelectionMark(), 1);  // the first of them
  list.SelectRows({0}, 0);  // number 1
  list.SortByColumn(0, rows, 5);  // 5 4 3 2 1
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{4});
  EXPECT_EQ(list.GetSelectionMark(), 4);

  // A column without a field changes nothing.
  const CSortKeys before = list.GetSortKeys();
  list.SortByColumn(7, rows, 5);
  EXPECT_EQ(list.GetSortKeys(), before);
}

TEST_F(SortListTest, TypingJumpsToTheNextRowBeginningWithTheCharacter) {
  std::vector<Row> rows = Rows({{1, "anna", ""},
                                {2, "Bert", ""},
                                {3, "berta", ""},
                                {4, "", ""},
                                {5, "\xC3\xA4rger", ""},  // "ärger"
                                {6, "carl", ""}});
  list.GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  list.FillList(rows, 6, -1);
  struct Case {
    QString typed;
    int mark;  // the mark afterwards
  };
  const Case cases[] = {
      {QStringLiteral("b"), 1},     {QStringLiteral("b"), 2},  // the next one
      {QStringLiteral("b"), 1},                                // wraps to the top
      {QStringLiteral("B"), 2},                                // either case
      {QStringLiteral("x"), 2},                                // no row: nothing moves
      {QStringLiteral("\u00C4"), 4},                           // Windows-1252 letters fold too
      {QStringLiteral("a"), 0},     {QStringLiteral("c"), 5},
      {QStringLiteral("c"), 5},                                // the only match stays
      {QStringLiteral("\u20AC"), 5},                           // no row begins with €
      {QStringLiteral("\u4E00"), 5},                           // outside Windows-1252
  };
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(list.GetSelectionMark(), c.mark) << c.typed.toStdString();
    EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{c.mark}) << c.typed.toStdString();
  }

  // What finds no row says so under the list.
  ASSERT_NE(CRefusalSign::Shown(&list), nullptr);
  EXPECT_EQ(CRefusalSign::Shown(&list)->text(), QStringLiteral("Keine Zeile beginnt mit „\u4E00“"));

  // Typing is off for a column without a field, and for -1.
  for (int column : {3, -1}) {
    list.SetTypeAheadColumn(column);
    Type(QStringLiteral("a"));
    EXPECT_EQ(list.GetSelectionMark(), 5);
    EXPECT_EQ(CRefusalSign::Shown(&list)->text(),
              QStringLiteral("Diese Liste sucht nicht nach Anfangsbuchstaben"));
  }

  // An empty list finds nothing.
  std::vector<Row> none;
  list.SetTypeAheadColumn(1);
  list.FillList(none, 0, -1);
  Type(QStringLiteral("a"));
  EXPECT_EQ(list.GetSelectionMark(), -1);
}

TEST_F(SortListTest, ClicksKeepTheMarkedRowSelected) {
  std::vector<Row> rows = Rows({{1, "a", ""}, {2, "b", ""}, {3, "c", ""}});
  list.resize(300, 300);
  list.show();
  list.FillList(rows, 3, -1);

  Click(-1);  // empty space with no mark: nothing gets selected
  EXPECT_TRUE(list.GetSelectedRows().empty());
  EXPECT_EQ(list.GetSelectionMark(), -1);

  Click(1);
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{1});
  Click(-1);  // empty space beneath the rows
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{1});
  Click(1, Qt::ControlModifier);  // Ctrl on the marked row
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{1});

  list.SetSingleSelection(false);
  Click(2, Qt::ControlModifier);
  EXPECT_EQ(list.GetSelectedRows(), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.GetSelectionMark(), 2);
  Click(1, Qt::ControlModifier);  // takes an unmarked row out of the selection
  EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{2});
  EXPECT_EQ(list.GetSelectionMark(), 2);
}

TEST_F(SortListTest, TheLayoutGoesToTheProfileAndBack) {
  list.setColumnWidth(1, 140);
  list.horizontalHeader()->moveSection(2, 0);  // city, number, name
  list.GetSortKeys().Set(3, 1, 2, -1, 1, -1);
  list.SaveLayout("AwlDlg", "Kun");
  EXPECT_EQ(platform.profile.Count(), 3 + 3 + 6);
  EXPECT_EQ(platform.profile.GetInt("AwlDlg", "Kun_Width[1]", 0), 140);
  EXPECT_EQ(platform.profile.GetInt("AwlDlg", "Kun_Order[0]", -1), 2);
  EXPECT_EQ(platform.profile.GetInt("AwlDlg", "Kun_Order[2]", -1), 1);
  EXPECT_EQ(platform.profile.GetInt("AwlDlg", "Kun_SortDir[2]", 0), -1);

  CSortListCtrl loaded;
  for (int i = 0; i < 3; ++i) loaded.InsertColumn(i, CStr("S"), Qt::AlignLeft, 60);
  loaded.LoadLayout("AwlDlg", "Kun");
  EXPECT_EQ(loaded.columnWidth(0), 50);
  EXPECT_EQ(loaded.columnWidth(1), 140);
  EXPECT_EQ(loaded.columnWidth(2), 90);
  EXPECT_EQ(loaded.horizontalHeader()->logicalIndex(0), 2);
  EXPECT_EQ(loaded.horizontalHeader()->logicalIndex(1), 0);
  EXPECT_EQ(loaded.GetSortKeys(), CSortKeys(3, 1, 2, -1, 1, -1));
}

// Widths are given and stored in reference pixels and shown scaled: a
// layout stored before the scaling opens scaled and is stored back as it
// was; a width the user changed is stored in reference pixels and opens at
// the width the user left.
TEST_F(SortListTest, StoredWidthsAreReferencePixelsShownScaled) {
  SetProgramColumnScale(CColumnScale(7.0 / 6.0));
  platform.profile.WriteInt("KunDlg", "KinList_Width[0]", 81);
  platform.profile.WriteInt("KunDlg", "KinList_Width[1]", 0);
  platform.profile.WriteInt("KunDlg", "KinList_Width[2]", 300);
  const auto open = [] {
    auto loaded = std::make_unique<CSortListCtrl>();
    const int given[] = {75, 85, 132, 49};
    for (int i = 0; i < 4; ++i) loaded->InsertColumn(i, CStr("S"), Qt::AlignLeft, given[i]);
    loaded->LoadLayout("KunDlg", "KinList");
    return loaded;
  };
  const auto stored = [this](int column) {
    return platform.profile.GetInt("KunDlg", "KinList_Width[" + std::to_string(column) + "]", -1);
  };

  std::unique_ptr<CSortListCtrl> loaded = open();
  const int shown[] = {95, 0, 350, 57};  // 81, 0, 300 stored; 49 given
  for (int i = 0; i < 4; ++i) EXPECT_EQ(loaded->columnWidth(i), shown[i]) << i;
  loaded->SaveLayout("KunDlg", "KinList");
  const int unchanged[] = {81, 0, 300, 49};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored(i), unchanged[i]) << i;

  loaded->setColumnWidth(2, 400);  // the user widens a column
  EXPECT_EQ(loaded->GetColumnReferenceWidth(2), 343);
  loaded->SaveLayout("KunDlg", "KinList");
  EXPECT_EQ(stored(2), 343);
  loaded = open();
  EXPECT_EQ(loaded->columnWidth(2), 400);
  loaded->SaveLayout("KunDlg", "KinList");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored(i), i == 2 ? 343 : unchanged[i]) << i;
}

TEST_F(SortListTest, DamagedOrMissingLayoutValuesFallBack) {
  struct Case {
    std::vector<int> order;  // stored order values (-100: missing)
    std::vector<int> shown;  // logical column at each position afterwards
  };
  const Case cases[] = {
      {{1, 2, 0}, {1, 2, 0}},
      {{1, 1, 0}, {0, 1, 2}},      // not a permutation
      {{1, 0, -100}, {1, 0, 2}},   // the missing entry is its own index
      {{2, -100, -100}, {0, 1, 2}},
      {{5, 0, 1}, {0, 1, 2}},      // out of range
  };
  for (const Case& c : cases) {
    platform.profile.Clear();
    for (int i = 0; i < 3; ++i) {
      if (c.order[static_cast<std::size_t>(i)] != -100) {
        platform.profile.WriteInt("D", "P_Order[" + std::to_string(i) + "]",
                                  c.order[static_cast<std::size_t>(i)]);
      }
    }
    platform.profile.WriteInt("D", "P_Width[0]", -5);
    platform.profile.WriteInt("D", "P_Width[1]", 0);
    CSortListCtrl loaded;
    for (int i = 0; i < 3; ++i) loaded.InsertColumn(i, CStr("S"), Qt::AlignLeft, 60 + i);
    loaded.LoadLayout("D", "P");
    for (int position = 0; position < 3; ++position) {
      EXPECT_EQ(loaded.horizontalHeader()->logicalIndex(position),
                c.shown[static_cast<std::size_t>(position)]);
    }
    EXPECT_EQ(loaded.columnWidth(0), 60);  // a negative width is refused
    EXPECT_EQ(loaded.columnWidth(1), 0);   // a zero width is taken
    EXPECT_EQ(loaded.columnWidth(2), 62);  // not stored
  }
}

TEST_F(SortListTest, OnlyTheRowsOnScreenAreFormatted) {
  constexpr int kRows = 100000;
  std::vector<Row> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) {
    rows.push_back({(i * 7919) % kRows, CStr::CStr_FromInt(i % 977, "n%d"), CStr("Ort")});
  }
  list.resize(400, 300);
  list.show();
  Row::formatted = 0;
  list.FillList(rows, kRows, kRows / 2);
  list.repaint();
  QApplication::processEvents();
  const long afterFill = Row::formatted;
  EXPECT_GT(afterFill, 0);
  EXPECT_LT(afterFill, 1000);

  Row::formatted = 0;
  list.SortByColumn(0, rows, kRows);
  list.repaint();
  QApplication::processEvents();
  EXPECT_LT(Row::formatted, 1000);
  // The chosen record is still chosen, and it stands at the top.
  ASSERT_EQ(list.GetSelectedRows().size(), 1u);
  const int mark = list.GetSelectionMark();
  EXPECT_EQ(list.rowAt(0), mark);
}

TEST_F(SortListTest, ScrollingBringsARowToTheTop) {
  std::vector<Row> rows;
  for (int i = 0; i < 200; ++i) rows.push_back({i, CStr::CStr_FromInt(1000 + i, "%d"), CStr()});
  list.GetSortKeys().Set(1, 0, 0, 1, 1, 1);
  list.FillList(rows, 200, 120);  // before the list is shown
  list.resize(300, 200);
  list.show();
  QApplication::processEvents();
  EXPECT_EQ(list.rowAt(0), 120);
  list.ScrollItemToTop(50);
  EXPECT_EQ(list.rowAt(0), 50);
  list.ScrollItemToTop(199);  // as far as the list can scroll
  EXPECT_EQ(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
  const int top = list.rowAt(0);
  list.ScrollItemToTop(500);
  list.ScrollItemToTop(-1);
  EXPECT_EQ(list.rowAt(0), top);
}

}  // namespace

TEST_F(SortListTest, RowPicturesFollowTheirRecordsThroughSorting) {
  std::vector<Row> rows = Rows({{3, "carl", "A"}, {1, "anna", "B"}, {2, "bert", "C"}});
  std::vector<QPixmap> images;
  for (const Qt::GlobalColor colour : {Qt::red, Qt::green}) {
    QPixmap image(12, 12);
    image.fill(colour);
    images.push_back(image);
  }
  // Record 2 shows no picture (its index lies outside the images).
  list.SetImageList(images, [&rows](int row) {
    return rows[static_cast<std::size_t>(row)].number - 1;
  });
  const auto colourOf = [this](int row) {
    const QPixmap image = list.GetItemImage(row);
    return image.isNull() ? QColor() : QColor(image.toImage().pixel(5, 5));
  };
  list.FillList(rows, 3, -1);  // by name: 1 2 3
  EXPECT_EQ(colourOf(0), QColor(Qt::red));
  EXPECT_EQ(colourOf(1), QColor(Qt::green));
  EXPECT_FALSE(colourOf(2).isValid());
  list.SortByColumn(2, rows, 3);  // by city, descending after the flip: C B A
  list.SortByColumn(2, rows, 3);
  EXPECT_EQ(Shown(list), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(colourOf(0), QColor(Qt::green));
  EXPECT_EQ(colourOf(1), QColor(Qt::red));
  // Only the first column carries the picture.
  EXPECT_TRUE(list.model()->index(1, 0).data(Qt::DecorationRole).isValid());
  EXPECT_FALSE(list.model()->index(1, 1).data(Qt::DecorationRole).isValid());
}
