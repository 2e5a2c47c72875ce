#include "app/CWindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/TestPlatform.h"

namespace {

CWindowPlacement Placement(int showCmd, int left, int top, int right, int bottom, int flags = 0) {
  CWindowPlacement p;
  p.flags = flags;
  p.showCmd = showCmd;
  p.left = left;
  p.top = top;
  p.right = right;
  p.bottom = bottom;
  return p;
}

TEST(CWindowPlacementTest, AnEmptySectionGivesANormalWindowInsideTheScreenEdges) {
  TestPlatform platform;
  EXPECT_EQ(CWindowPlacement::Load("MainWnd", 1280, 1024), Placement(1, 22, 22, 1258, 1002));
}

TEST(CWindowPlacementTest, SavedValuesAreReadBack) {
  TestPlatform platform;
  const CWindowPlacement saved = Placement(3, -8, 5, 900, 700, 2);
  saved.Save("MainWnd");
  EXPECT_EQ(CWindowPlacement::Load("MainWnd", 1280, 1024), saved);
}

// A stored rectangle is used only where the window shows whole, its title
// bar included; anything else opens at the default rectangle of the area.
TEST(CWindowPlacementTest, AStoredRectangleIsUsedOnlyWhereTheWindowShowsWhole) {
  const CWindowPlacement::Area area{0, 30, 1280, 994};  // a panel above
  const CWindowPlacement byDefault = Placement(1, 22, 52, 1258, 1002);
  struct Case {
    const char* what;
    CWindowPlacement stored;
    CWindowPlacement expected;
  };
  const Case cases[] = {
      {"inside", Placement(1, 100, 100, 900, 700), Placement(1, 100, 100, 900, 700)},
      {"touching the edges, the title bar below the panel", Placement(1, 0, 52, 1280, 1024),
       Placement(1, 0, 52, 1280, 1024)},
      {"title bar under the panel", Placement(1, 100, 40, 900, 600), byDefault},
      {"title bar above the screen", Placement(1, 100, -10, 900, 600), byDefault},
      {"past the right edge", Placement(1, 1000, 100, 1800, 700), byDefault},
      {"past the bottom edge", Placement(1, 100, 600, 900, 1100), byDefault},
      {"left of the screen", Placement(1, -900, 100, -100, 700), byDefault},
      {"on a monitor no longer there", Placement(1, 1400, 100, 2200, 700), byDefault},
      {"larger than the area", Placement(1, -50, -50, 3000, 2000), byDefault},
      {"turned inside out", Placement(1, 900, 700, 100, 100), byDefault},
      {"empty", Placement(1, 100, 100, 100, 100), byDefault},
      {"below the minimum, grown in place", Placement(1, 10, 60, 20, 70),
       Placement(1, 10, 60, 650, 460)},
      {"below the minimum, grown off the area", Placement(1, 1000, 900, 1010, 910), byDefault},
      {"minimised", Placement(2, 100, 100, 900, 700, 2), Placement(1, 100, 100, 900, 700)},
      {"hidden", Placement(0, 100, 100, 900, 700), Placement(1, 100, 100, 900, 700)},
      {"maximised", Placement(3, 100, 100, 900, 700), Placement(3, 100, 100, 900, 700)},
      {"maximised off the area", Placement(3, 5000, 100, 5800, 700), Placement(3, 22, 52, 1258, 1002)},
      {"extreme values", Placement(1, INT_MIN, INT_MIN, INT_MAX, INT_MAX), byDefault},
      {"extreme corner", Placement(1, INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX), byDefault},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.stored.ForOpening(area, 640, 400), c.expected) << c.what;
  }
}

// The default rectangle keeps the least size on an area smaller than it.
TEST(CWindowPlacementTest, TheDefaultRectangleKeepsTheLeastSize) {
  EXPECT_EQ(CWindowPlacement::DefaultIn({0, 0, 1366, 768}, 640, 400), Placement(1, 22, 22, 1344, 746));
  EXPECT_EQ(CWindowPlacement::DefaultIn({0, 0, 600, 300}, 640, 400), Placement(1, 22, 22, 662, 422));
}

}  // namespace
