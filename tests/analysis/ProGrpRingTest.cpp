#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/CProGrpAnalyseRow.h"
#include "analysis/ProGrpRing.h"

using namespace pro_grp_ring;

namespace {

constexpr double kPi = std::numbers::pi;

// Rows of one period with these shares of a total of 100, in the given
// (descending) order, numbered from 1, their slices computed.
std::vector<CProGrpAnalyseRow> Rows(const std::vector<double>& shares) {
  std::vector<CProGrpAnalyseRow> rows;
  double total = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    CProGrpAnalyseRow row;
    row.gruppenNr = static_cast<std::int16_t>(i + 1);
    row.name = CStr::Format("Gruppe %d", static_cast<int>(i + 1));
    row.value = {shares[i], shares[i]};
    row.share = {shares[i], shares[i]};
    total += shares[i];
    rows.push_back(row);
  }
  pro_grp_ring::ComputePieAngles(rows, 0, total);
  return rows;
}

// The screen offset of a point at the angle on a radius of 80 pixels.
PrintPoint At(double angle) { return PointAt({0, 0}, 80, angle, false); }

}  // namespace

// Where angles lie: 2π at the top, falling angles clockwise; the point map
// and the angle of an offset agree; paper turns y upwards.
TEST(ProGrpRingTest, PointsAndAnglesMapTheRingClockwiseFromTheTop) {
  struct Case {
    double angle;
    PrintPoint screen;
    PrintPoint paper;
  };
  const Case cases[] = {
      {2 * kPi, {0, -100}, {0, 100}},
      {1.5 * kPi, {100, 0}, {100, 0}},
      {kPi, {0, 100}, {0, -100}},
      {0.5 * kPi, {-100, 0}, {-100, 0}},
  };
  for (const Case& c : cases) {
    const PrintPoint screen = PointAt({0, 0}, 100, c.angle, false);
    EXPECT_NEAR(screen.x, c.screen.x, 1) << c.angle;
    EXPECT_NEAR(screen.y, c.screen.y, 1) << c.angle;
    const PrintPoint paper = PointAt({0, 0}, 100, c.angle, true);
    EXPECT_NEAR(paper.x, c.paper.x, 1) << c.angle;
    EXPECT_NEAR(paper.y, c.paper.y, 1) << c.angle;
    EXPECT_NEAR(AngleAt(c.screen.x, c.screen.y), c.angle, 1e-9) << c.angle;
  }
}

// The ring between the radii 38 and 128, both included; the distance is
// the truncated root, so (91, 91) at 128.7 still counts.
TEST(ProGrpRingTest, TheRingHoldsDistancesFrom38To128) {
  struct Case {
    int dx;
    int dy;
    bool onRing;
  };
  const Case cases[] = {{0, 0, false},   {0, 37, false},  {0, 38, true},  {-38, 0, true},
                        {0, -128, true}, {129, 0, false}, {91, 91, true}, {92, 91, false}};
  for (const Case& c : cases) EXPECT_EQ(OnRing(c.dx, c.dy), c.onRing) << c.dx << "," << c.dy;
}

// Shares 50, 30, 19 and 1: three blue slices clockwise from the top, darker
// first, then the grey "Rest" down to the top; as pies from the end angle
// counter-clockwise over the slice.
TEST(ProGrpRingTest, SlicesOfFiftyThirtyNineteenAndOne) {
  const std::vector<CProGrpAnalyseRow> rows = Rows({50, 30, 19, 1});
  struct Case {
    double startDegrees;
    double spanDegrees;
    PrintColor colour;
  };
  const Case cases[] = {
      {270.0, 180.0, {61, 61, 255}},   // 2π down to π
      {162.0, 108.0, {130, 130, 255}},  // π down to 0.4π
      {93.6, 68.4, {172, 172, 255}},    // 0.4π down to 0.02π
      {90.0, 3.6, kRestGrey},          // "Rest": 0.02π down to 0
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Arc arc = SliceArc(rows[i].startAngle[0], rows[i].endAngle[0]);
    EXPECT_NEAR(arc.startDegrees, cases[i].startDegrees, 1e-6) << i;
    EXPECT_NEAR(arc.spanDegrees, cases[i].spanDegrees, 1e-6) << i;
    EXPECT_EQ(SliceColour(rows[i], 0), cases[i].colour) << i;
    EXPECT_EQ(DrawsSlice(rows[i].marker[0]), true) << i;
  }
}

// A click reports every group whose slice holds the angle: one for an own
// slice, every merged group on "Rest", none on a border or without slices.
TEST(ProGrpRingTest, ClickedAnglesReportTheirGroups) {
  const std::vector<CProGrpAnalyseRow> rows = Rows({50, 30, 17.5, 1.5, 1, 0});
  EXPECT_EQ(GroupsAt(rows, 0, 1.8 * kPi), (std::vector<int>{1}));
  EXPECT_EQ(GroupsAt(rows, 0, 0.5 * kPi), (std::vector<int>{2}));
  EXPECT_EQ(GroupsAt(rows, 0, 0.02 * kPi), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(GroupsAt(rows, 0, kPi).empty());
  EXPECT_TRUE(GroupsAt(Rows({0, 0}), 0, kPi).empty());
}

// The hover texts: the merged groups with their total share and the limit,
// the group's figures with their cell texts, nothing in the hole or beside
// the ring. A share of 0 after "Rest" counts among its groups.
TEST(ProGrpRingTest, HoverTextsOverSlicesAndRest) {
  struct Case {
    std::vector<double> shares;
    double angle;
    std::string text;
  };
  const Case cases[] = {
      {{50, 30, 19, 1}, 0.01 * kPi,
       "Rest: 1 Produktgruppen\nGesamtanteil im BZR1: 1,00 [%]\n"
       "Einzelanteile jeweils kleiner 2,00 [%]"},
      {{50, 30, 18.5, 1.5, 0}, 0.01 * kPi,
       "Rest: 2 Produktgruppen\nGesamtanteil im BZR1: 1,50 [%]\n"
       "Einzelanteile jeweils kleiner 2,00 [%]"},
      {{50, 30, 19, 1}, 1.9 * kPi,
       "Produktgruppe 1\nGruppe 1\nAnteil im BZR1: 50,00 [%]\nAnteil im BZR2: 50,00 [%]\n"
       "Differenz: +0,00 [%]\nSteigerung: +0,0 [%]"},
  };
  for (const Case& c : cases) {
    const std::vector<CProGrpAnalyseRow> rows = Rows(c.shares);
    const PrintPoint p = At(c.angle);
    EXPECT_EQ(HoverText(rows, 0, p.x, p.y).ToUtf8(), c.text) << c.angle;
  }
  const std::vector<CProGrpAnalyseRow> rows = Rows({50, 50});
  EXPECT_TRUE(HoverText(rows, 0, 0, 20).IsEmpty());
  EXPECT_TRUE(HoverText(rows, 0, 0, 140).IsEmpty());
}

// Sixty equal groups: no own slice; "Rest" is the whole ring from the top,
// drawn as a full circle, and names all sixty.
TEST(ProGrpRingTest, SixtyEqualGroupsAreOneRestRing) {
  const std::vector<CProGrpAnalyseRow> rows = Rows(std::vector<double>(60, 100.0 / 60));
  const Arc arc = SliceArc(rows[0].startAngle[0], rows[0].endAngle[0]);
  EXPECT_NEAR(arc.spanDegrees, 360.0, 1e-6);
  EXPECT_EQ(GroupsAt(rows, 0, kPi).size(), 60u);
  const PrintPoint p = At(kPi);
  EXPECT_EQ(HoverText(rows, 0, p.x, p.y).Left(23).ToUtf8(), "Rest: 60 Produktgruppen");
}
