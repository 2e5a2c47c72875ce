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

TEST(CWindowPlacementTest, TheOpeningPlacementFitsTheVisibleAreaAndIsNeverMinimised) {
  const CWindowPlacement::Area area{0, 30, 1280, 994};  // a panel above
  struct Case {
    const char* what;
    CWindowPlacement stored;
    CWindowPlacement expected;
  };
  const Case cases[] = {
      {"inside", Placement(1, 100, 100, 900, 700), Placement(1, 100, 100, 900, 700)},
      {"under the panel", Placement(1, 100, 0, 900, 600), Placement(1, 100, 30, 900, 630)},
      {"past the right edge", Placement(1, 1000, 100, 1800, 700), Placement(1, 480, 100, 1280, 700)},
      {"larger than the area", Placement(1, -50, -50, 3000, 2000), Placement(1, 0, 30, 1280, 1024)},
      {"turned inside out", Placement(1, 900, 700, 100, 100), Placement(1, 640, 624, 1280, 1024)},
      {"below the minimum", Placement(1, 10, 40, 20, 50), Placement(1, 10, 40, 650, 440)},
      {"minimised", Placement(2, 100, 100, 900, 700, 2), Placement(1, 100, 100, 900, 700)},
      {"hidden", Placement(0, 100, 100, 900, 700), Placement(1, 100, 100, 900, 700)},
      {"maximised", Placement(3, 100, 100, 900, 700), Placement(3, 100, 100, 900, 700)},
      {"extreme values", Placement(1, INT_MIN, INT_MIN, INT_MAX, INT_MAX),
       Placement(1, 0, 30, 1280, 1024)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.stored.ForOpening(area, 640, 400), c.expected) << c.what;
  }
}

}  // namespace
