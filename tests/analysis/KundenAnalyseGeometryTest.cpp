#include <gtest/gtest.h>

#include <string>

#include "DerivedTestRecords.h"
#include "analysis/CKundenAnalyse.h"
#include "analysis/CKundenAnalyseGeometry.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Umsatz;

namespace {

constexpr int kKunde = 10000;
constexpr int R = 16;
constexpr int L = 140 + 55;
constexpr int kTop = 3 * R;  // the first product row

std::string Describe(const CKundenAnalyseGeometry::Rect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom);
}

// Anna (born 20.01.1970) bought A1 on 10.01.2009 and 01.02.2009 (30 days
// each) and A2 on 15.12.2008 (10 days); groups 2 to 9 she never bought from.
// Today is 15.03.2009: the period runs from 01.12.2008 to 31.03.2010 (16
// months), day entry 0 being 01.12.2008. The client area shows 6 product rows
// and 5 months.
class KundenAnalyseGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2009, 3, 15, 10, 0, 0});
    for (short nr = 1; nr <= 9; ++nr)
      set.Gruppen.Insert(Gruppe({.nr = nr, .name = "Gruppe", .status = 1}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A1", .gruppe = 1,
                                           .kauf = CDatum(2009, 1, 10), .verbrauchsDauer = 30}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A1", .gruppe = 1,
                                           .kauf = CDatum(2009, 2, 1), .verbrauchsDauer = 30}));
    set.Umsaetze.Insert(Umsatz(kUnitAt10, {.kundenNr = kKunde, .bestellNr = "A2", .gruppe = 1,
                                           .kauf = CDatum(2008, 12, 15), .verbrauchsDauer = 10}));
    CKunde anna = Kunde({.nr = kKunde, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetGeburtsdatum(CDatum(1970, 1, 20));
    analyse.Load(set, anna, 1, CDatum(2009, 3, 15, 10, 0, 0), 1024);
    geo.ClientWidth = L + 4 * 90;
    geo.ClientHeight = 8 * R;
  }

  const CUmsatz& SaleAt(int r, int j) const { return analyse.GetRows()[r].Umsaetze[j]; }
  CKundenAnalyseGeometry::Rect Bar(int r, int j) const {
    return geo.BarRect(analyse, r, j, SaleAt(r, j));
  }

  TestPlatform platform;
  CDatabaseSet set;
  CKundenAnalyse analyse;
  CKundenAnalyseGeometry geo;
};

TEST_F(KundenAnalyseGeometryTest, TheLoadedAnalysisTheTestsRelyOn) {
  ASSERT_EQ(analyse.GetRows().size(), 10u);
  ASSERT_EQ(analyse.GetRows()[0].Umsaetze.size(), 2u);
  EXPECT_EQ(Text(analyse.GetPeriod()), "01.12.2008 00:00:00 - 31.03.2010 23:59:59");
  EXPECT_EQ(geo.LabelWidth(), L);
  EXPECT_EQ(geo.VisibleRows(), 6);
  EXPECT_EQ(geo.VisibleMonths(), 5);
}

TEST_F(KundenAnalyseGeometryTest, ScrollPositionsAreClampedToTheirCounts) {
  struct Case {
    int width, height;
    int vert, horz;
    int vertCount, horzCount;
    int vertClamped, horzClamped;
  };
  const Case cases[] = {
      // 10 rows, 6 visible: 5 positions; 16 months, 5 visible: 11.
      {L + 360, 8 * R, -3, -1, 5, 11, 0, 0},
      {L + 360, 8 * R, 2, 7, 5, 11, 2, 7},
      {L + 360, 8 * R, 5, 11, 5, 11, 5, 11},
      {L + 360, 8 * R, 9, 20, 5, 11, 5, 11},
      // Wider than the whole period, taller than all rows: nothing to scroll.
      {L + 20 * 90, 20 * R, 3, 3, 0, 0, 0, 0},
      // Months are counted in steps of 90 pixels.
      {L + 89, 8 * R, 0, 20, 5, 15, 0, 15},
  };
  for (const Case& c : cases) {
    geo.ClientWidth = c.width;
    geo.ClientHeight = c.height;
    geo.VertPos = c.vert;
    geo.HorzPos = c.horz;
    EXPECT_EQ(geo.VertCount(analyse), c.vertCount) << c.width << "x" << c.height;
    EXPECT_EQ(geo.HorzCount(analyse), c.horzCount) << c.width << "x" << c.height;
    geo.Clamp(analyse);
    EXPECT_EQ(geo.VertPos, c.vertClamped) << c.vert;
    EXPECT_EQ(geo.HorzPos, c.horzClamped) << c.horz;
  }
}

TEST_F(KundenAnalyseGeometryTest, ViewStartAndCentringOnToday) {
  geo.HorzPos = 2;
  EXPECT_EQ(Text(geo.ViewStart(analyse)), "01.02.2009 00:00:00");
  EXPECT_EQ(geo.ViewStartDay(analyse), 31 + 31);
  // 3 whole months from the period's start to today, less half of 4 months.
  geo.CentreOn(analyse, CDatum(2009, 3, 15));
  EXPECT_EQ(geo.HorzPos, 1);
}

TEST_F(KundenAnalyseGeometryTest, BarsRunThreePixelsADayAndAlternateHighAndLow) {
  geo.HorzPos = 1;  // the view starts on 01.01.2009
  struct Case {
    int vert, r, j;
    const char* rect;
    bool shown;
  };
  const Case cases[] = {
      // 9 days after the view start, 30 days + 1: high.
      {0, 0, 0, "222,49,315,60", true},
      // 31 days after, low, overlapping the first.
      {0, 0, 1, "288,52,381,63", true},
      // Bought 17 days before the view start: starts at L - 1, ends at L.
      {0, 1, 0, "194,65,177,76", false},
      // Scrolled one row: the first row lies under the header rows.
      {1, 0, 0, "222,33,315,44", true},
  };
  for (const Case& c : cases) {
    geo.VertPos = c.vert;
    const CKundenAnalyseGeometry::Rect bar = Bar(c.r, c.j);
    EXPECT_EQ(Describe(bar), c.rect) << c.r << "/" << c.j;
    EXPECT_EQ(geo.IsBarShown(bar), c.shown) << c.r << "/" << c.j;
  }
  // Bought before the view start and still running into it.
  geo.VertPos = 0;
  geo.HorzPos = 2;
  EXPECT_EQ(geo.BarStart(analyse, SaleAt(0, 0)), L - 66);
  EXPECT_EQ(Describe(Bar(0, 0)), "194,49,222,60");
  EXPECT_TRUE(geo.IsBarShown(Bar(0, 0)));
  // Starting right of the client area.
  geo.HorzPos = 0;
  geo.ClientWidth = L + 3 * 40 - 1;
  EXPECT_EQ(Bar(0, 0).Left, L + 3 * 40);
  EXPECT_FALSE(geo.IsBarShown(Bar(0, 0)));
}

TEST_F(KundenAnalyseGeometryTest, HitTestSaleAtTheBarsEdges) {
  struct Case {
    const char* what;
    int vert, horz, x, y;
    int row, sale;
  };
  const Case cases[] = {
      {"left and top edges are inside", 0, 1, 222, 49, 0, 0},
      {"left of the bar", 0, 1, 221, 49, -1, -1},
      {"above the bar", 0, 1, 250, 48, -1, -1},
      {"last column inside", 0, 1, 314, 51, 0, 0},
      {"last pixel of the later bar", 0, 1, 380, 62, 0, 1},
      {"right of the later bar", 0, 1, 381, 62, -1, -1},
      {"right edge is outside", 0, 1, 315, 50, -1, -1},
      {"bottom edge is outside", 0, 1, 250, 60, -1, -1},
      {"where two bars overlap the later wins", 0, 1, 300, 55, 0, 1},
      {"above the later bar", 0, 1, 300, 50, 0, 0},
      {"below the earlier bar", 0, 1, 300, 61, 0, 1},
      {"the second row", 0, 1, L, kTop + R + 5, -1, -1},
      {"a row without sales", 0, 1, 250, kTop + 2 * R + 5, -1, -1},
      {"bought before the view start, at L", 0, 2, L, 50, 0, 0},
      {"left of L", 0, 2, L - 1, 50, -1, -1},
      {"a bar scrolled under the header rows", 1, 1, 250, 2 * R + 5, -1, -1},
      {"below the client area", 0, 1, 250, 8 * R, -1, -1},
  };
  for (const Case& c : cases) {
    geo.VertPos = c.vert;
    geo.HorzPos = c.horz;
    const CKundenAnalyseGeometry::SaleHit hit = geo.HitTestSale(analyse, c.x, c.y);
    if (c.sale < 0) {
      EXPECT_EQ(hit.Sale, -1) << c.what;
    } else {
      EXPECT_EQ(hit.Row, c.row) << c.what;
      EXPECT_EQ(hit.Sale, c.sale) << c.what;
    }
  }
  // The client's right edge is outside.
  geo.VertPos = 0;
  geo.HorzPos = 1;
  geo.ClientWidth = 350;
  EXPECT_EQ(geo.HitTestSale(analyse, 349, 55).Sale, 1);
  EXPECT_EQ(geo.HitTestSale(analyse, 350, 55).Sale, -1);
  // Nothing before an analysis is loaded.
  EXPECT_EQ(geo.HitTestSale(CKundenAnalyse(), 300, 55).Sale, -1);
}

TEST_F(KundenAnalyseGeometryTest, HitTestDayFindsShownEventsAndTodayBelowTheHeader) {
  geo.HorzPos = 1;  // day 31 at x = L
  const int birthday = 31 + 19;        // 20.01.2009
  const int today = 31 + 31 + 28 + 14;  // 15.03.2009
  const int xBirthday = L + 3 * 19;
  const int xToday = L + 3 * (today - 31);
  const int all = CKundenAnalyse::kDefaultViewMask;
  const int noBirthdays = all & ~CKundenAnalyse::kViewBirthdays;
  struct Case {
    const char* what;
    int mask, x, y, day;
  };
  const Case cases[] = {
      {"a birthday", all, xBirthday, kTop, birthday},
      {"its last pixel", all, xBirthday + 2, 8 * R - 1, birthday},
      {"the next day has no event", all, xBirthday + 3, kTop, -1},
      {"the birthday hidden", noBirthdays, xBirthday, kTop, -1},
      {"today with every event hidden", 0, xToday, kTop, today},
      {"in the header rows", all, xBirthday, kTop - 1, -1},
      {"in the label columns", all, L - 1, kTop, -1},
      {"below the client area", all, xBirthday, 8 * R, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geo.HitTestDay(analyse, c.mask, c.x, c.y), c.day) << c.what;
  }
  // Months beyond the period have no day entries.
  geo.HorzPos = 15;  // 01.03.2010, the last month
  EXPECT_EQ(geo.HitTestDay(analyse, all, L + 3 * 31, kTop), -1);
  EXPECT_EQ(geo.HitTestDay(CKundenAnalyse(), all, xToday, kTop), -1);
}

TEST(KundenAnalyseColumns, EdgesGripWithinFivePixelsInTheHeaderRows) {
  CKundenAnalyseGeometry geo;
  struct Case {
    int x, y, edge;
  };
  const Case cases[] = {
      {140, 0, 0},  {135, 0, 0},  {145, 3 * R - 1, 0}, {134, 0, -1}, {146, 0, -1},
      {195, 10, 1}, {190, 10, 1}, {200, 10, 1},        {201, 10, -1}, {140, 3 * R, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(geo.ColumnEdgeAt(c.x, c.y), c.edge) << c.x << "," << c.y;
  // Both edges near: the chart's edge wins.
  geo.ColWidth[1] = 8;
  EXPECT_EQ(geo.ColumnEdgeAt(144, 0), 1);
}

TEST(KundenAnalyseColumns, DraggingHoldsTheWidthBetween20And300) {
  struct Case {
    int column, dx, w0, w1;
  };
  const Case cases[] = {
      {0, 30, 170, 55}, {0, 200, 300, 55}, {0, -130, 20, 55},
      {1, -100, 140, 20}, {1, 245, 140, 300}, {-1, 50, 140, 55},
  };
  for (const Case& c : cases) {
    CKundenAnalyseGeometry geo;
    geo.DragColumn(c.column, c.dx);
    EXPECT_EQ(geo.ColWidth[0], c.w0) << c.column << " " << c.dx;
    EXPECT_EQ(geo.ColWidth[1], c.w1) << c.column << " " << c.dx;
    EXPECT_EQ(geo.LabelWidth(), c.w0 + c.w1);
  }
}

}  // namespace
