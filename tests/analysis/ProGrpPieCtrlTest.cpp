#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <numbers>
#include <vector>

#include "InputEvents.h"
#include "analysis/CProGrpPieCtrl.h"
#include "analysis/ProGrpRing.h"
#include "ui/CInfoPopup.h"
#include "ui/CRecordingSurface.h"

namespace {

constexpr double kPi = std::numbers::pi;
using Kind = CRecordingSurface::Kind;

// A chart of 340 × 340 pixels over rows of the given shares (BZR1 and
// BZR2 alike), numbered from 1.
class ProGrpPieCtrlTest : public ::testing::Test {
 protected:
  void Show(const std::vector<double>& shares) {
    rows_.clear();
    double total = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      CProGrpAnalyseRow row;
      row.gruppenNr = static_cast<std::int16_t>(i + 1);
      row.value = {shares[i], shares[i]};
      row.share = {shares[i], shares[i]};
      total += shares[i];
      rows_.push_back(row);
    }
    pro_grp_ring::ComputePieAngles(rows_, 0, total);
    pro_grp_ring::ComputePieAngles(rows_, 1, total);
    chart_.resize(340, 340);
    chart_.SetRows(&rows_);
  }
  QImage Image() { return chart_.grab().toImage(); }
  // The point at the angle on the radius, in the chart.
  QPoint At(double angle, int radius) const {
    const PrintPoint p = pro_grp_ring::PointAt({170, 170}, radius, angle, false);
    return {p.x, p.y};
  }
  QColor Window() const { return chart_.palette().color(QPalette::Base); }

  std::vector<CProGrpAnalyseRow> rows_;
  CProGrpPieCtrl chart_{nullptr, 0};
};

}  // namespace

// The slices: the first at the top in RGB(61, 61, 255), later ones lighter,
// "Rest" grey; the hole and the outside in the window colour.
TEST_F(ProGrpPieCtrlTest, PaintsBlueSlicesGreyRestAndTheHole) {
  Show({50, 30, 19, 1});
  const QImage image = Image();
  EXPECT_EQ(image.pixelColor(170, 170), Window());
  EXPECT_EQ(image.pixelColor(5, 5), Window());
  EXPECT_EQ(image.pixelColor(At(1.5 * kPi, 90)), QColor(61, 61, 255));
  EXPECT_EQ(image.pixelColor(At(0.7 * kPi, 90)), QColor(130, 130, 255));
  EXPECT_EQ(image.pixelColor(At(0.2 * kPi, 90)), QColor(172, 172, 255));
  EXPECT_EQ(image.pixelColor(At(0.01 * kPi, 110)), QColor(170, 170, 170));
}

// A highlighted slice shows its pattern: black pixels and pixels of its
// colour; the others stay plain.
TEST_F(ProGrpPieCtrlTest, AHighlightedSliceIsHatched) {
  Show({50, 30, 20});
  chart_.SetHighlight(2);
  const QImage image = Image();
  int black = 0;
  int coloured = 0;
  for (int y = 150; y < 230; ++y) {
    for (int x = 60; x < 120; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(0, 0, 0)) ++black;
      if (c == QColor(130, 130, 255)) ++coloured;
    }
  }
  EXPECT_GT(black, 100);
  EXPECT_GT(coloured, 100);
  EXPECT_EQ(image.pixelColor(At(1.5 * kPi, 90)), QColor(61, 61, 255));
}

// Every share 0: the outline of the empty ring, filled with the window
// colour, and its hole.
TEST_F(ProGrpPieCtrlTest, WithoutSlicesTheRingIsEmpty) {
  Show({0, 0});
  const QImage image = Image();
  EXPECT_EQ(image.pixelColor(At(1.5 * kPi, 90)), Window());
  EXPECT_EQ(image.pixelColor(170, 170 - 128), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(170, 170 - 38), QColor(0, 0, 0));
}

// A click first clears the highlight, then reports the groups under it: one
// on its slice, every merged one on "Rest", none in the hole, outside or
// with the right button.
TEST_F(ProGrpPieCtrlTest, ClicksReportTheGroupsUnderThePointer) {
  Show({50, 30, 17.5, 1.5, 1});
  std::vector<int> groups;
  QObject::connect(&chart_, &CProGrpPieCtrl::GroupClicked,
                   [&groups](int gruppenNr) { groups.push_back(gruppenNr); });
  const auto clicked = [&groups](QWidget* w, QPoint at, Qt::MouseButton button) {
    groups.clear();
    ClickMouse(w, at, button);
    return groups;
  };
  EXPECT_EQ(clicked(&chart_, At(1.5 * kPi, 90), Qt::LeftButton), (std::vector<int>{-1, 1}));
  EXPECT_EQ(clicked(&chart_, At(0.02 * kPi, 100), Qt::LeftButton), (std::vector<int>{-1, 4, 5}));
  EXPECT_EQ(clicked(&chart_, QPoint(170, 150), Qt::LeftButton), (std::vector<int>{-1}));
  EXPECT_EQ(clicked(&chart_, QPoint(170, 20), Qt::LeftButton), (std::vector<int>{-1}));
  EXPECT_TRUE(clicked(&chart_, At(1.5 * kPi, 90), Qt::RightButton).empty());
}

// Hovering over a slice makes a popup; onto the hole or out of the chart it
// goes. Two charts of one owner share the last text.
TEST_F(ProGrpPieCtrlTest, TheHoverPopupFollowsThePointer) {
  Show({50, 50});
  CStr shared;
  chart_.SetHoverMemory(&shared);
  const auto move = [this](QPoint at) {
    SendMouse(&chart_, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  };
  move(At(1.5 * kPi, 90));
  ASSERT_NE(chart_.GetHoverPopup(), nullptr);
  EXPECT_TRUE(shared.ToUtf8().starts_with("Produktgruppe 1\n"));
  move(At(1.4 * kPi, 100));
  EXPECT_NE(chart_.GetHoverPopup(), nullptr);
  move(QPoint(170, 160));
  EXPECT_EQ(chart_.GetHoverPopup(), nullptr);
  EXPECT_TRUE(shared.IsEmpty());
  move(At(0.5 * kPi, 90));
  EXPECT_TRUE(shared.ToUtf8().starts_with("Produktgruppe 2\n"));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&chart_, &leave);
  EXPECT_EQ(chart_.GetHoverPopup(), nullptr);
}

// On paper: the title above the ring of BZR2 a quarter from the right edge,
// the slices as pies around that centre, labels and the white hole.
TEST_F(ProGrpPieCtrlTest, PrintsTheChartInTheBody) {
  Show({50, 30, 19, 1});
  chart_.SetPeriod(1);
  CRecordingSurface surface;
  const PrintRect body{1000, -3000, 29000, -19000};
  chart_.PrintChart(surface, body);
  const PrintPoint centre{29000 - 7000, -11000};
  const auto* title = surface.FindText(CStr("Diagramm für Beobachtungszeitraum BZR2"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, centre.x);
  EXPECT_EQ(title->y1, centre.y + 5328 + 4 * 400);  // four lines of 10 pt
  EXPECT_EQ(title->state.font.face, CStr("Arial Fett"));
  const auto pies = surface.StepsOf(Kind::Pie);
  ASSERT_EQ(pies.size(), 4u);
  EXPECT_EQ(pies[0].x1, centre.x - 4608);
  EXPECT_EQ(pies[0].y2, centre.y + 4608);
  EXPECT_NEAR(pies[0].startDegrees, 270.0, 1e-6);
  EXPECT_EQ(pies[3].state.brush.color, (PrintColor{170, 170, 170}));
  const auto* rest = surface.FindText(CStr("Rest"));
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->state.font, (CPrintFont{"Arial", 90, 0}));
  const auto ellipses = surface.StepsOf(Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].x1, centre.x - 1368);
  EXPECT_EQ(ellipses[0].state.brush.color, kWhite);
}
