#include "ui/CBasisDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <vector>

#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "ui/ScreenFit.h"

namespace {

// A dialog with a label, an untinted label, two read-only edits (one
// untinted), an enabled edit and a help button.
class SampleDialog : public CBasisDialog {
 public:
  SampleDialog() : CBasisDialog(900) {
    auto* layout = new QVBoxLayout(this);
    label = Add<QLabel>(layout, "label");
    untintedLabel = Add<QLabel>(layout, "untintedLabel");
    for (QLabel* each : {label, untintedLabel}) each->setText(QStringLiteral("Text"));
    readOnlyEdit = Add<QLineEdit>(layout, "readOnlyEdit");
    untintedEdit = Add<QLineEdit>(layout, "untintedEdit");
    for (QLineEdit* each : {readOnlyEdit, untintedEdit}) each->setReadOnly(true);
    edit = Add<QLineEdit>(layout, "edit");
    auto* help = Add<QPushButton>(layout, "helpButton");
    help->setText(QStringLiteral("Hilfe"));
    help->setAutoDefault(false);
    SetHelpTopic(QStringLiteral("/beispiel.htm"));
  }
  int saves = 0;
  bool refuse = false;
  void TakeNoOpAsOk() { SetOkHandlerNoOp(); }
  QLabel* label;
  QLabel* untintedLabel;
  QLineEdit* readOnlyEdit;
  QLineEdit* untintedEdit;
  QLineEdit* edit;

 protected:
  bool OnInitDialog() override {
    CBasisDialog::OnInitDialog();
    SetUntinted({untintedLabel, untintedEdit});
    return true;
  }
  void DoDataExchange(CDataExchange& dx) override {
    if (!dx.save) return;
    ++saves;
    if (refuse) dx.Fail(edit);
  }

 private:
  template <typename W>
  W* Add(QVBoxLayout* layout, const char* name) {
    auto* widget = new W(this);
    widget->setObjectName(QString::fromLatin1(name));
    layout->addWidget(widget);
    return widget;
  }
};

// Presses a key in the enabled edit once the dialog runs.
void PressLater(SampleDialog* dialog, int key) {
  QTimer::singleShot(0, dialog, [dialog, key] {
    QLineEdit* edit = dialog->edit;
    edit->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
  });
}

// A dialog of rows of wide edits, of the size the rows ask for, over a parent.
class RowsDialog : public CBasisDialog {
 public:
  RowsDialog(QWidget* parent, int rows) : CBasisDialog(901, parent) {
    auto* layout = new QGridLayout(this);
    for (int row = 0; row < rows; ++row) {
      auto* edit = new QLineEdit(this);
      edit->setObjectName(QStringLiteral("row%1Edit").arg(row));
      edit->setMinimumWidth(300);
      layout->addWidget(new QLabel(QStringLiteral("Zeile %1").arg(row), this), row, 0);
      layout->addWidget(edit, row, 1);
    }
  }
  // The edits in the order the Tab key visits them from the first.
  std::vector<int> TabOrder() const {
    std::vector<int> ids;
    QWidget* widget = RequiredChild<QLineEdit>(this, "row0Edit");
    while (widget != nullptr && ids.size() < 1000) {
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const int id = edit->objectName().mid(3).chopped(4).toInt();
        if (!ids.empty() && id == ids.front()) break;
        ids.push_back(id);
      }
      widget = widget->nextInFocusChain();
    }
    return ids;
  }
};

// Opens the dialog, runs the check on it while it shows, then closes it.
template <typename F>
void WhileShown(CBasisDialog& dialog, F check) {
  QTimer::singleShot(0, &dialog, [&dialog, check] {
    check();
    dialog.reject();
  });
  dialog.DoModal();
}

// A dialog that fits opens as large as it asks, centred over its parent; one
// taller than the screen opens no larger than the screen leaves room for
// (the frame included), its rows in a scroll area, every row there and in
// the order of the Tab key as before.
TEST(CBasisDialog, OpensWholeOnTheScreenCentredOverItsParentAndScrollsWhatCannotFit) {
  TestPlatform platform;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget parent;
  parent.setGeometry(area.left() + 40, area.top() + 60, 500, 300);
  parent.show();

  RowsDialog small(&parent, 3);
  WhileShown(small, [&] {
    EXPECT_EQ(small.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(small.size(), small.sizeHint());
    EXPECT_LE(std::abs(small.geometry().center().x() - parent.geometry().center().x()), 1);
    EXPECT_LE(std::abs(small.geometry().center().y() - parent.geometry().center().y()), 1);
  });

  RowsDialog tall(&parent, 80);
  const std::vector<int> order = tall.TabOrder();
  ASSERT_EQ(order.size(), 80u);
  WhileShown(tall, [&] {
    const QSize room = screen_fit::ClientRoom(area);
    EXPECT_LE(tall.width(), room.width());
    EXPECT_EQ(tall.height(), room.height());
    EXPECT_TRUE(area.contains(tall.frameGeometry()));
    auto* scroller = tall.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->widget()->findChildren<QLineEdit*>().size(), 80);
    EXPECT_GT(scroller->widget()->height(), scroller->viewport()->height());
    EXPECT_EQ(tall.TabOrder(), order);
  });
}

// A window given its place (a stored placement) keeps its client rectangle
// there, framed or not, unless its frame would leave the screen: then it
// moves only as far as the frame needs.
TEST(ScreenFit, AWindowGivenItsPlaceKeepsItUnlessItsFrameWouldLeaveTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(area.left() + 40, area.top() + 60, 500, 300);
  owner.show();
  QApplication::processEvents();
  const QMargins frame = screen_fit::FrameMargins(&owner);
  ASSERT_GT(frame.top(), 0) << "the platform draws no frame";
  struct Case {
    int top;       // where the client rectangle was put, below the area's top
    bool shown;    // shown before it was fitted
    int expected;  // where the client rectangle stands, below the area's top
  };
  for (const Case& c : {Case{100, false, 100}, Case{100, true, 100}, Case{0, false, frame.top()},
                        Case{0, true, frame.top()}}) {
    SCOPED_TRACE(testing::Message() << c.top << (c.shown ? " shown" : ""));
    QWidget window(&owner, Qt::Window);
    window.setGeometry(area.left() + 80, area.top() + c.top, 300, 200);
    if (c.shown) window.show();
    QApplication::processEvents();
    screen_fit::FitWindow(&window, &owner);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.geometry(), QRect(area.left() + 80, area.top() + c.expected, 300, 200));
    EXPECT_TRUE(area.contains(window.frameGeometry()));
  }
}

// A list sized for its rows and columns shows them all without a scroll bar;
// a row more, or a pixel less, and it scrolls.
TEST(ScreenFit, AListSizedToItsRowsAndColumnsShowsThemWithoutScrolling) {
  QStandardItemModel model(5, 3);
  model.setHorizontalHeaderLabels({QStringLiteral("Status"), QStringLiteral("Anzahl"),
                                   QStringLiteral("Umsatz")});
  QTableView list;
  list.setModel(&model);
  list.verticalHeader()->hide();
  list.verticalHeader()->setDefaultSectionSize(list.fontMetrics().height() + 4);
  for (int column = 0; column < 3; ++column) list.setColumnWidth(column, 60 + 20 * column);
  const auto scrolls = [&list](int rows, int less) {
    list.setFixedSize(screen_fit::ColumnsWidth(&list) - less, screen_fit::RowsHeight(&list, rows) - less);
    list.show();
    QApplication::processEvents();
    return list.horizontalScrollBar()->isVisible() || list.verticalScrollBar()->isVisible();
  };
  EXPECT_FALSE(scrolls(5, 0));
  EXPECT_TRUE(scrolls(5, 1));
  EXPECT_TRUE(scrolls(4, 0));
}

}  // namespace

TEST(CBasisDialog, ShiftColorClampsEachChannel) {
  struct Case {
    QColor in;
    int delta;
    QColor out;
  };
  const Case cases[] = {{QColor(212, 208, 200), -18, QColor(194, 190, 182)},
                        {QColor(10, 30, 250), -18, QColor(0, 12, 232)},
                        {QColor(250, 240, 0), 18, QColor(255, 255, 18)}};
  for (const Case& c : cases) EXPECT_EQ(ShiftColor(c.in, c.delta), c.out) << c.in.name().toStdString();
}

TEST(CBasisDialog, TintsTheBackgroundButNotEditsListedStaticsOrTheirReadOnlyEdits) {
  TestPlatform platform;
  SampleDialog dialog;
  PressLater(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);

  const QColor system = QApplication::palette().color(QPalette::Window);
  const QColor tint = dialog.GetTint();
  EXPECT_EQ(tint, ShiftColor(QApplication::palette().color(QPalette::Button), -18));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), tint);
  EXPECT_EQ(dialog.label->palette().color(QPalette::Window), tint);
  EXPECT_EQ(dialog.untintedLabel->palette().color(QPalette::Window), system);
  EXPECT_EQ(dialog.readOnlyEdit->palette().color(QPalette::Base), tint);
  EXPECT_NE(dialog.untintedEdit->palette().color(QPalette::Base), tint);
  EXPECT_NE(dialog.edit->palette().color(QPalette::Base), tint);
}

TEST(CBasisDialog, EnterSavesAndClosesUnlessAValueIsRefused) {
  TestPlatform platform;
  SampleDialog accepted;
  PressLater(&accepted, Qt::Key_Return);
  EXPECT_EQ(accepted.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(accepted.saves, 1);

  SampleDialog refused;
  refused.refuse = true;
  PressLater(&refused, Qt::Key_Return);
  PressLater(&refused, Qt::Key_Escape);
  EXPECT_EQ(refused.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(refused.saves, 1);
}

TEST(CBasisDialog, WithNoOpAsOkHandlerEnterNeitherPressesTheDefaultButtonNorCloses) {
  TestPlatform platform;
  SampleDialog dialog;
  dialog.TakeNoOpAsOk();
  auto* ok = new QPushButton(&dialog);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  int pressed = 0;
  QObject::connect(ok, &QPushButton::clicked, [&pressed] { ++pressed; });
  PressLater(&dialog, Qt::Key_Return);
  PressLater(&dialog, Qt::Key_Enter);
  PressLater(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(dialog.saves, 0);
}

TEST(CBasisDialog, TheHelpButtonReportsAPageThatIsNotInstalled) {
  TestPlatform platform;
  Platform::SetProgramDir("/nonexistent-pelk-dir");
  SampleDialog dialog;
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.HelpButton()->click();
    dialog.reject();
  });
  dialog.DoModal();
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Die Hilfeseite \"beispiel.htm\" ist nicht installiert.");
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Onlinehilfe ...");
  Platform::SetProgramDir("");
}
