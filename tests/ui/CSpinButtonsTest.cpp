#include "ui/CSpinButtons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <vector>


namespace {

// A spin inside a dialog-like host, its steps recorded, its clock driven by
// the test.
struct SpinFixture {
  QWidget host;
  CSpinButtons* spin = new CSpinButtons(&host);
  qint64 now = 0;
  std::vector<int> steps;

  SpinFixture() {
    spin->SetTimeSource([this] { return now; });
    QObject::connect(spin, &CSpinButtons::Stepped, [this](int delta) { steps.push_back(delta); });
  }

  // Holds the arrow from 0 to `seconds`, one repeat each whole second.
  std::vector<int> Hold(int direction, int seconds) {
    steps.clear();
    now = 0;
    spin->Press(direction);
    for (int s = 1; s <= seconds; ++s) {
      now = s * 1000;
      spin->Repeat();
    }
    spin->Release();
    return steps;
  }
};

void Mouse(QWidget* target, QEvent::Type type) {
  const QPointF at(2, 2);
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

}  // namespace

TEST(CSpinButtons, AHeldArrowStepsByTheAccelerationTableInOrder) {
  struct Case {
    std::initializer_list<SpinAccel> table;
    int direction;
    std::vector<int> steps;  // at 0, 1, ..., 6 seconds held
  };
  const Case cases[] = {
      // The demo stock's hundredths.
      {{{0, 1}, {1, 5}, {2, 10}, {3, 25}, {4, 50}, {5, 100}}, +1, {1, 5, 10, 25, 50, 100, 100}},
      {{{0, 1}, {1, 5}, {2, 10}, {3, 25}, {4, 50}, {5, 100}}, -1, {-1, -5, -10, -25, -50, -100, -100}},
      // The target tracking's tolerances.
      {{{0, 1}, {1, 2}}, +1, {1, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SpinFixture f;
    f.spin->SetAccel(c.table);
    EXPECT_EQ(f.Hold(c.direction, 6), c.steps);
  }
}

TEST(CSpinButtons, ANewPressStartsTheTableAgainAndAReleasedArrowRepeatsNothing) {
  SpinFixture f;
  f.spin->SetAccel({{0, 1}, {1, 5}});
  f.Hold(+1, 3);
  f.steps.clear();
  f.spin->Repeat();  // released: nothing
  EXPECT_TRUE(f.steps.empty());
  f.now = 10'000;
  f.spin->Press(-1);
  EXPECT_EQ(f.steps, std::vector<int>{-1});
  f.spin->Release();
}

TEST(CSpinButtons, TheArrowsPressedWithTheMouseStepUpAndDownOrRightAndLeft) {
  for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
    SpinFixture f;
    f.spin->SetOrientation(orientation);
    const auto arrows = f.spin->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* arrow : arrows) {
      Mouse(arrow, QEvent::MouseButtonPress);
      Mouse(arrow, QEvent::MouseButtonRelease);
    }
    std::vector<int> expected;
    for (QToolButton* arrow : arrows) {
      const Qt::ArrowType type = arrow->arrowType();
      expected.push_back(type == Qt::UpArrow || type == Qt::RightArrow ? +1 : -1);
    }
    EXPECT_EQ(f.steps, expected);
    const bool vertical = orientation == Qt::Vertical;
    EXPECT_EQ(arrows[0]->arrowType(), vertical ? Qt::UpArrow : Qt::RightArrow);
    EXPECT_EQ(arrows[1]->arrowType(), vertical ? Qt::DownArrow : Qt::LeftArrow);
  }
}

