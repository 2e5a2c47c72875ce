#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <vector>

#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "analysis/CKundenAnalyse.h"
#include "analysis/CKundenAnalyseChart.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;

namespace {

const QColor kTodayBlue(160, 160, 255);
const QColor kAppointmentBlue(0, 0, 200);
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
// The tints of January (an odd month): even and odd row index.
const QColor kJanuaryTint[2] = {QColor(220, 255, 255), QColor(170, 255, 255)};

// Today is 15 January 2026. Anna (10000) has a wedding day and a done
// appointment on 20 January 2026; group 1 "Creme" holds product "C", group 2
// "Seife" product "S".
class KundenAnalyseChartTest : public DocumentFixture {
 protected:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 260;

  void SetUp() override {
    CDatabaseSet& db = Doc().Databases;
    db.Gruppen.Insert(Gruppe({.nr = 1, .name = "Creme", .status = 1}));
    db.Gruppen.Insert(Gruppe({.nr = 2, .name = "Seife", .status = 1}));
    db.Produkte.Insert(Produkt({.bestellNr = "C", .bezeichnung = "Creme", .status = 1, .gruppe = 1,
                                .preis = 10}));
    db.Produkte.Insert(Produkt({.bestellNr = "S", .bezeichnung = "Seife", .status = 1, .gruppe = 2,
                                .preis = 10}));
    CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetHochzeitsdatum(CDatum(2000, 6, 3));
    db.Kunden.Insert(anna);
    db.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                            .datum = CDatum(2026, 1, 20, 18, 0)}));
  }

  void AddSale(const char* bestellNr, const CDatum& kauf, int dauer) {
    CUmsatz sale = Umsatz({.kundenNr = 10000, .bestellNr = bestellNr, .kauf = kauf, .einheiten = 1,
                           .preis = 10});
    sale.SetVerbrauchsDauer(static_cast<std::int16_t>(dauer));
    Doc().Databases.Umsaetze.Insert(sale);
  }

  // Loads Anna's analysis and paints it with the first visible month the
  // given number of months after the period's start.
  QImage Render(int months, int viewMask, int pattern) {
    CDatabaseSet& db = Doc().Databases;
    db.RelinkRecords();
    analyse_.Load(db, db.Kunden.GetByNumber(10000), db.DatFilter.GetGrpFilter(),
                  CDatum(2026, 1, 15, 10, 30), 1024);
    chart_.SetAnalyse(&analyse_);
    chart_.SetViewMask(viewMask);
    chart_.SetPattern(pattern);
    chart_.Geometry().HorzPos = months;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    chart_.Paint(painter, image.size());
    return image;
  }

  int R() const { return chart_.Geometry().RowHeight; }
  int L() const { return chart_.Geometry().LabelWidth(); }
  // The top of the visible product row i.
  int RowTop(int i) const { return (i + 3) * R(); }
  int VisibleRows() const { return chart_.Geometry().VisibleRows(); }
  // The left pixel column of a day.
  int DayX(const CDatum& day) const {
    const CDatum start = chart_.Geometry().ViewStart(analyse_);
    return L() + 3 * static_cast<int>(start.GetDaysTo(day));
  }

  CKundenAnalyse analyse_;
  CKundenAnalyseChart chart_;
};

}  // namespace

// With no event shown there are no icons and no coloured days: only today's
// column is light blue, in every row, also below the product rows.
TEST_F(KundenAnalyseChartTest, ViewMaskZeroLeavesOnlyTodaysColumn) {
  AddSale("C", CDatum(2025, 11, 3), 10);
  const QImage image = Render(1, 0, 2);
  const int today = DayX(CDatum(2026, 1, 15));
  std::set<int> blueColumns;
  for (int y = RowTop(0); y < kHeight; ++y) {
    for (int x = L(); x < kWidth; ++x) {
      if (image.pixelColor(x, y) == kTodayBlue) blueColumns.insert(x);
    }
  }
  EXPECT_EQ(blueColumns, (std::set<int>{today, today + 1, today + 2}));
  for (int i = 0; i < VisibleRows() && RowTop(i) + R() / 2 < kHeight; ++i) {
    EXPECT_EQ(image.pixelColor(today + 1, RowTop(i) + R() / 2), kTodayBlue) << "row " << i;
  }
  // The icon row is an empty cell: one colour between its edges.
  const QColor face = image.pixelColor(L() + 5, 2 * R() + R() / 2);
  for (int y = 2 * R() + 2; y < 3 * R() - 2; ++y) {
    for (int x = L() + 2; x < kWidth - 2; ++x) ASSERT_EQ(image.pixelColor(x, y), face) << x << "," << y;
  }
}

// Pattern 4 alternates full rows: the even pixel rows take the appointment
// colour, the odd ones the row's tint, aligned to the chart's origin.
TEST_F(KundenAnalyseChartTest, PatternFourStripesAnAppointmentDayByPixelRow) {
  AddSale("C", CDatum(2025, 11, 3), 10);
  const QImage image = Render(1, CKundenAnalyse::kDefaultViewMask, 4);
  const int x = DayX(CDatum(2026, 1, 20));
  for (int i = 0; i < 2; ++i) {
    // Row 0 shows product "C" with its bar far away; row 1 product "S"
    // without one.
    for (int y = RowTop(i); y < RowTop(i) + R(); ++y) {
      const QColor expected = y % 2 == 0 ? kAppointmentBlue : kJanuaryTint[i];
      for (int dx = 0; dx < 3; ++dx) {
        EXPECT_EQ(image.pixelColor(x + dx, y), expected) << "row " << i << " y " << y;
      }
    }
  }
  // The event icon of the day sits in the icon row over its column.
  bool iconDrawn = false;
  for (int y = 2 * R(); y < 3 * R(); ++y) {
    for (int dx = 0; dx < 16; ++dx) iconDrawn |= image.pixelColor(x + dx, y) == Qt::white;
  }
  EXPECT_TRUE(iconDrawn);
}

// A sale bought before the first visible month: its bar starts under the
// label column's edge (L - 1), so the chart's first pixel column is inside
// the bar, and its order number is not written.
TEST_F(KundenAnalyseChartTest, BarBoughtBeforeTheViewStartBeginsAtTheChartEdge) {
  AddSale("C", CDatum(2025, 6, 10), 300);
  const QImage image = Render(2, 0, 2);
  const int middle = RowTop(0) + 1 + (R() - 5) / 2;
  EXPECT_EQ(image.pixelColor(L(), middle), kYellow);
  EXPECT_EQ(image.pixelColor(L(), RowTop(0) + 1), kBlack);  // the top edge runs on
  for (int x = L(); x < L() + 60; ++x) {
    for (int y = RowTop(0) + 2; y < RowTop(0) + R() - 5; ++y) {
      ASSERT_NE(image.pixelColor(x, y), kBlack) << x << "," << y;
    }
  }
}

// A bar that would end at the chart edge is left out; one day more and its
// last pixels show right of the edge.
TEST_F(KundenAnalyseChartTest, BarEndingAtOrBeforeTheChartEdgeIsAbsent) {
  struct Case {
    int dauer;
    bool shown;
  };
  // Bought on 22 July 2025, ten days before the first visible month.
  for (const Case c : {Case{8, false}, Case{9, false}, Case{10, true}}) {
    TearDown();
    SetUp();
    AddSale("C", CDatum(2025, 7, 22), c.dauer);
    AddSale("C", CDatum(2025, 10, 1), 5);  // keeps the period's start in July
    const QImage image = Render(1, 0, 2);
    ASSERT_EQ(chart_.Geometry().ViewStart(analyse_), CDatum(2025, 8, 1));
    const QColor atEdge = image.pixelColor(L(), RowTop(0) + R() / 2 - 1);
    EXPECT_EQ(atEdge == kYellow, c.shown) << c.dauer;
    EXPECT_EQ(atEdge == QColor(190, 230, 230), !c.shown) << c.dauer;  // August's tint
  }
}

// Two purchases of one product whose use-up spans overlap: the older bar
// high (y + 1 .. y + R - 4), the newer one low (y + 4 .. y + R - 1).
TEST_F(KundenAnalyseChartTest, ConsecutiveBarsOfAProductAlternateHighAndLow) {
  AddSale("C", CDatum(2025, 11, 3), 40);
  AddSale("C", CDatum(2025, 11, 23), 40);
  const QImage image = Render(0, 0, 2);
  const int y = RowTop(0);
  const int onlyFirst = DayX(CDatum(2025, 11, 10));
  const int bothBars = DayX(CDatum(2025, 12, 5));
  const int onlySecond = DayX(CDatum(2026, 1, 1));
  EXPECT_EQ(image.pixelColor(onlyFirst, y + 1), kBlack);
  EXPECT_EQ(image.pixelColor(onlyFirst, y + R() - 5), kBlack);
  EXPECT_NE(image.pixelColor(onlyFirst, y + R() - 2), kBlack);
  EXPECT_NE(image.pixelColor(onlySecond, y + 1), kBlack);
  EXPECT_EQ(image.pixelColor(onlySecond, y + 4), kBlack);
  EXPECT_EQ(image.pixelColor(onlySecond, y + R() - 2), kBlack);
  // Where they overlap the newer bar lies over the older one.
  EXPECT_EQ(image.pixelColor(bothBars, y + 1), kBlack);
  EXPECT_EQ(image.pixelColor(bothBars, y + 4), kBlack);
  EXPECT_EQ(image.pixelColor(bothBars, y + 2), kYellow);
}
