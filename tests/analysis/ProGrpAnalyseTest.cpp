#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "analysis/CProGrpAnalyseDialog.h"
#include "analysis/ProGrpRing.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "records/Rounding.h"

using namespace derived_test;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// The six figures of a group in one period, in tab order.
struct Figures {
  double units, turnover;
  int appointments;
  double appointmentTurnover;
  float reorder;
  int customers;
};

CGruppe GruppeMit(short nr, const char* name, const Figures& b1, const Figures& b2) {
  CGruppe g = Gruppe({.nr = nr, .name = name, .status = 1});
  g.SetEinheitenBzr1(b1.units);
  g.SetEinheitenBzr2(b2.units);
  g.SetUmsatzBzr1(b1.turnover);
  g.SetUmsatzBzr2(b2.turnover);
  g.SetTerminAnzahlBzr1(b1.appointments);
  g.SetTerminAnzahlBzr2(b2.appointments);
  g.SetTerminUmsatzBzr1(b1.appointmentTurnover);
  g.SetTerminUmsatzBzr2(b2.appointmentTurnover);
  g.SetNachbestellBzr1(b1.reorder);
  g.SetNachbestellBzr2(b2.reorder);
  g.SetKundenBzr1(b1.customers);
  g.SetKundenBzr2(b2.customers);
  return g;
}

// Fields 3 to 8 of the group's row, joined by "|".
std::string Cells(const std::vector<CProGrpAnalyseRow>& rows, short nr) {
  for (const CProGrpAnalyseRow& row : rows) {
    if (row.gruppenNr != nr) continue;
    std::string text;
    for (int field = 3; field <= 8; ++field) {
      text += (text.empty() ? "" : "|") + row.GetFieldText(field).ToUtf8();
    }
    return text;
  }
  return "missing";
}

// Rows with the given shares in one period (values equal to the shares,
// so the total is their sum).
std::vector<CProGrpAnalyseRow> RowsWithShares(const std::vector<double>& shares) {
  std::vector<CProGrpAnalyseRow> rows(shares.size());
  for (std::size_t i = 0; i < shares.size(); ++i) {
    rows[i].gruppenNr = static_cast<std::int16_t>(i + 1);
    rows[i].value[0] = shares[i];
    rows[i].share[0] = shares[i];
  }
  return rows;
}

struct Slice {
  int marker;
  double start;  // in turns
  double end;
};

void ExpectSlices(const std::vector<CProGrpAnalyseRow>& rows, const std::vector<Slice>& slices) {
  ASSERT_EQ(rows.size(), slices.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].marker[0], slices[i].marker);
    EXPECT_NEAR(rows[i].startAngle[0], slices[i].start * kTurn, 1e-9);
    EXPECT_NEAR(rows[i].endAngle[0], slices[i].end * kTurn, 1e-9);
  }
}

class ProGrpAnalyseTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  CDatabaseSet set;
};

}  // namespace

// Each tab reads its figure with its format; shares of the period totals,
// difference and increase ("++" over a share of 0, +0,0 when both are 0).
TEST_F(ProGrpAnalyseTest, EachTabSharesItsFigure) {
  set.Gruppen.Insert(GruppeMit(1, "Creme", {3, 75.5, 3, 50, 30, 2}, {1, 0, 0, 10, 0, 1}));
  set.Gruppen.Insert(GruppeMit(2, "Seife", {1, 24.5, 1, 50, 10, 2}, {1, 0, 2, 30, 50, 0}));
  set.Gruppen.Insert(GruppeMit(3, "Leer", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
  const struct {
    int tab;
    double total1, total2;
    const char* creme;
    const char* leer;
  } cases[] = {
      {0, 4, 2, "3,00|1,00|75,00|50,00|+25,00|+50,0", "0,00|0,00|0,00|0,00|+0,00|+0,0"},
      {1, 100, 0, "75,50|0,00|75,50|0,00|+75,50|++", "0,00|0,00|0,00|0,00|+0,00|+0,0"},
      {2, 4, 2, "3|0|75,00|0,00|+75,00|++", "0|0|0,00|0,00|+0,00|+0,0"},
      {3, 100, 40, "50,00|10,00|50,00|25,00|+25,00|+100,0", "0,00|0,00|0,00|0,00|+0,00|+0,0"},
      {4, 40, 50, "30,0|0,0|75,00|0,00|+75,00|++", "0,0|0,0|0,00|0,00|+0,00|+0,0"},
      {5, 4, 1, "2|1|50,00|100,00|-50,00|-50,0", "0|0|0,00|0,00|+0,00|+0,0"},
      {9, 0, 0, "0,00|0,00|0,00|0,00|+0,00|+0,0", "0,00|0,00|0,00|0,00|+0,00|+0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    const CProGrpAnalyseDialog::Analysis a = CProGrpAnalyseDialog::Compute(set, c.tab);
    ASSERT_EQ(a.rows.size(), 3u);
    EXPECT_DOUBLE_EQ(a.total[0], c.total1);
    EXPECT_DOUBLE_EQ(a.total[1], c.total2);
    EXPECT_EQ(Cells(a.rows, 1), c.creme);
    EXPECT_EQ(Cells(a.rows, 3), c.leer);
    EXPECT_EQ(a.rows[0].GetFieldText(2).IsEmpty(), false);
  }
  // The rows end in descending order of the BZR2 value.
  const CProGrpAnalyseDialog::Analysis units = CProGrpAnalyseDialog::Compute(set, 3);
  EXPECT_EQ(units.rows[0].gruppenNr, 2);
  EXPECT_EQ(units.rows[2].gruppenNr, 3);
}

// The ring's slices: own slices clockwise from the top, "Rest" from the end
// of the last own slice down to the top, a later share of 0 in "Rest".
TEST_F(ProGrpAnalyseTest, SlicesMergeSmallSharesIntoRest) {
  std::vector<CProGrpAnalyseRow> rows = RowsWithShares({50, 30, 19, 1, 0});
  pro_grp_ring::ComputePieAngles(rows, 0, 100);
  ExpectSlices(rows, {{0, 1.0, 0.5}, {0, 0.5, 0.2}, {0, 0.2, 0.01}, {2, 0.01, 0}, {3, 0.01, 0}});

  // 60 equal groups of 1.67 %: "Rest" is the whole ring from the top.
  std::vector<CProGrpAnalyseRow> equal = RowsWithShares(std::vector<double>(60, 100.0 / 60));
  pro_grp_ring::ComputePieAngles(equal, 0, 100);
  std::vector<Slice> rest(60, Slice{3, 1.0, 0});
  rest[0].marker = 2;
  ExpectSlices(equal, rest);

  // A total of 0: every share 0, no slice at all.
  std::vector<CProGrpAnalyseRow> none = RowsWithShares({0, 0, 0});
  pro_grp_ring::ComputePieAngles(none, 0, 0);
  ExpectSlices(none, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
}

// Computed over the database, the slices follow each period's own order.
TEST_F(ProGrpAnalyseTest, EachPeriodHasItsOwnSlices) {
  set.Gruppen.Insert(GruppeMit(1, "A", {0, 75, 0, 0, 0, 0}, {0, 25, 0, 0, 0, 0}));
  set.Gruppen.Insert(GruppeMit(2, "B", {0, 25, 0, 0, 0, 0}, {0, 75, 0, 0, 0, 0}));
  const CProGrpAnalyseDialog::Analysis a = CProGrpAnalyseDialog::Compute(set, 1);
  ASSERT_EQ(a.rows.size(), 2u);
  const CProGrpAnalyseRow& b = a.rows[0];  // first by BZR2
  ASSERT_EQ(b.gruppenNr, 2);
  EXPECT_NEAR(b.startAngle[1], kTurn, 1e-9);
  EXPECT_NEAR(b.endAngle[1], 0.25 * kTurn, 1e-9);
  EXPECT_NEAR(b.startAngle[0], 0.25 * kTurn, 1e-9);
  EXPECT_NEAR(b.endAngle[0], 0, 1e-9);
  EXPECT_EQ(b.marker[0], CProGrpAnalyseRow::kOwnSlice);
}
