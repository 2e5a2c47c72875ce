#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "DerivedTestRecords.h"
#include "database/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "records/Rounding.h"

using namespace derived_test;

namespace {

constexpr double kPlus = kIncreaseMarker;
using Z = CZielPlan;

struct PlatformAt15March : TestPlatform {
  PlatformAt15March() { clock.Set({2008, 3, 15, 9, 0, 0}); }
};

// Sales, appointments and customers around a plan for January to March 2008;
// group 3 is planned, group 7 is not.
class ZielPlanActualsTest : public ::testing::Test {
 protected:
  ZielPlanActualsTest() {
    CKunde anna = Kunde(10000, "Anna", "Berger");
    anna.SetKundeSeit(CDatum(2008, 2, 5));
    anna.SetGpDatum(CDatum(2008, 2, 20));
    CKunde karl = Kunde(10001, "Karl", "Moser");
    karl.SetKundeSeit(CDatum(2007, 12, 31));
    karl.SetGpDatum(CDatum(2008, 3, 31));
    CKunde max = Kunde(10002, "Max", "Huber");
    max.SetKundeSeit(CDatum(2008, 1, 1));
    for (const CKunde& k : {anna, karl, max}) set.Kunden.Insert(k);
    set.Gruppen.Insert(Gruppe(3, "Pflege"));
    set.Gruppen.Insert(Gruppe(7, "Düfte"));
    set.Produkte.Insert(Produkt("A1", "Creme", 3, 10));
    set.Produkte.Insert(Produkt("B2", "Parfum", 7, 100));
    for (const CUmsatz& s : {
             Umsatz(10000, "A1", CDatum(2008, 1, 15), 4, 10),
             Umsatz(10000, "B2", CDatum(2008, 1, 16), 1, 100),             // other group
             Umsatz(10000, "A1", CDatum(2008, 3, 31, 23, 59, 59), 2.5, 10),  // last second
             Umsatz(10000, "A1", CDatum(2008, 4, 1), 1, 10),               // day after
             Umsatz(10000, "A1", CDatum(2007, 12, 31, 23, 59, 59), 1, 10), // day before
             Umsatz(10000, "A1", CDatum(2008, 2, 10), 0, 10),              // no units
             // bought in April at the party of 3 February
             Umsatz(10000, "A1", CDatum(2008, 4, 2), 1, 10, CDatum(2008, 2, 3, 10, 0, 0)),
         }) {
      set.Umsaetze.Insert(s);
    }
    for (const CTermin& t : {
             Termin(10000, CDatum(2008, 1, 10, 10, 0, 0), CTermin::kDone, {3}),
             Termin(10000, CDatum(2008, 1, 12, 10, 0, 0), CTermin::kDone, {7}),
             Termin(10000, CDatum(2008, 1, 20, 10, 0, 0), CTermin::kDone),
             Termin(10000, CDatum(2008, 1, 25, 10, 0, 0), CTermin::kPlanned, {3}),
             Termin(10000, CDatum(2008, 2, 3, 10, 0, 0), CTermin::kDone, {3, 7}),
             Termin(10000, CDatum(2008, 4, 1, 10, 0, 0), CTermin::kDone, {3}),
         }) {
      set.Termine.Insert(t);
    }
    set.RelinkRecords();
  }

  // The months of a plan for January to March 2008 with its plan values.
  static std::vector<CZielPlan> Plan(const char* name, std::initializer_list<short> gruppen) {
    std::vector<CZielPlan> months;
    const double umsatz[] = {100, 0, 50};
    const int termine[] = {2, 0, 1};
    const int neukunden[] = {1, 0, 0};
    const int partner[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
      CZielPlan month = PlanMonat(name, CDatum(2008, 1, 1), 3, i, gruppen);
      month.SetUmsatz(Z::kPlan, umsatz[i]);
      month.SetAnzahl(Z::kTermine, Z::kPlan, termine[i]);
      month.SetAnzahl(Z::kNeukunden, Z::kPlan, neukunden[i]);
      month.SetAnzahl(Z::kPartner, Z::kPlan, partner[i]);
      // left over from an earlier computation
      month.SetUmsatz(Z::kIst, 999);
      month.SetAnzahl(Z::kTermine, Z::kIst, 99);
      months.push_back(month);
    }
    return months;
  }

  PlatformAt15March platform;
  CDatabaseSet set;
};

// The values of one kind in one month: actual, difference, achieved percent,
// plan sum, actual sum, difference of the sums, achieved percent of the sums.
struct Values {
  double ist, diff, erreicht, planSumme, istSumme, diffSumme, erreichtSumme;
};

Values ValuesOf(const CZielPlan& m, int kind) {
  return {m.GetWert(kind, Z::kIst),       m.GetWert(kind, Z::kDiff),
          m.GetErreicht(kind),            m.GetWert(kind, Z::kPlanSumme),
          m.GetWert(kind, Z::kIstSumme),  m.GetWert(kind, Z::kDiffSumme),
          m.GetErreichtSumme(kind)};
}

void ExpectValues(const Values& a, const Values& e) {
  const double actual[] = {a.ist, a.diff, a.erreicht, a.planSumme, a.istSumme, a.diffSumme,
                           a.erreichtSumme};
  const double expected[] = {e.ist, e.diff, e.erreicht, e.planSumme, e.istSumme, e.diffSumme,
                             e.erreichtSumme};
  const char* names[] = {"ist", "diff", "erreicht", "planSumme", "istSumme", "diffSumme",
                         "erreichtSumme"};
  for (int i = 0; i < 7; ++i) {
    if (expected[i] == kPlus) {
      EXPECT_EQ(actual[i], kPlus) << names[i];
    } else {
      EXPECT_NEAR(actual[i], expected[i], 1e-9) << names[i];
    }
  }
}

TEST_F(ZielPlanActualsTest, APlanCountsWhatLiesInItsPeriodAndItsGroups) {
  std::vector<CZielPlan> months = Plan("Frühjahr", {3});
  set.ComputeZielPlanActuals(months);

  const Values expected[4][3] = {
      // turnover: 40 in January, the party's 10 in February, 25 on 31 March
      {{40, -60, 40, 100, 40, -60, 40},
       {10, 10, kPlus, 100, 50, -50, 50},
       {25, -25, 50, 150, 75, -75, 50}},
      // done appointments presenting group 3
      {{1, -1, 50, 2, 1, -1, 50}, {1, 1, kPlus, 2, 2, 0, 100}, {0, -1, 0, 3, 2, -1, 66.67}},
      // new customers: Max on 1 January, Anna on 5 February
      {{1, 0, 100, 1, 1, 0, 100}, {1, 1, kPlus, 1, 2, 1, 200}, {0, 0, kPlus, 1, 2, 1, 200}},
      // business partners: Anna in February, Karl on 31 March
      {{0, 0, kPlus, 0, 0, 0, kPlus}, {1, 1, kPlus, 0, 1, 1, kPlus}, {1, 0, 100, 1, 2, 1, 200}},
  };
  for (int kind = 0; kind < Z::kKindCount; ++kind) {
    for (int month = 0; month < 3; ++month) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << ", month " << month);
      ExpectValues(ValuesOf(months[static_cast<std::size_t>(month)], kind), expected[kind][month]);
    }
  }
  EXPECT_DOUBLE_EQ(months[0].GetAbgelaufen(), 100.0);
  EXPECT_DOUBLE_EQ(months[1].GetAbgelaufen(), 100.0);
  EXPECT_DOUBLE_EQ(months[2].GetAbgelaufen(), 14.0 / 31.0 * 100.0);
}

TEST_F(ZielPlanActualsTest, APlanForAllGroupsCountsEverySaleAndEveryDoneAppointment) {
  struct Case {
    std::initializer_list<short> gruppen;
    double januaryUmsatz;
    int januaryTermine;
  };
  const Case cases[] = {
      {{3}, 40, 1},
      {{7}, 100, 1},
      {{3, 7}, 140, 2},
      {{}, 140, 3},  // also the appointment without groups
  };
  for (const Case& c : cases) {
    std::vector<CZielPlan> months = Plan("Frühjahr", c.gruppen);
    set.ComputeZielPlanActuals(months);
    EXPECT_DOUBLE_EQ(months[0].GetUmsatz(Z::kIst), c.januaryUmsatz) << c.gruppen.size();
    EXPECT_EQ(months[0].GetAnzahl(Z::kTermine, Z::kIst), c.januaryTermine) << c.gruppen.size();
  }
}

TEST_F(ZielPlanActualsTest, OnlyTheMonthsGivenAreWritten) {
  std::vector<CZielPlan> months = Plan("Frühjahr", {3});
  // Two of three months given: the third keeps its old values.
  set.ComputeZielPlanActuals(std::span<CZielPlan>(months.data(), 2));
  EXPECT_DOUBLE_EQ(months[1].GetUmsatz(Z::kIstSumme), 50.0);
  EXPECT_DOUBLE_EQ(months[2].GetUmsatz(Z::kIst), 999.0);

  // A one-month plan followed by other records: only its month is written,
  // and its sums are its own values.
  std::vector<CZielPlan> records = Plan("Frühjahr", {3});
  records[0] = PlanMonat("Jänner", CDatum(2008, 1, 1), 1, 0, {3});
  records[0].SetUmsatz(Z::kPlan, 80);
  set.ComputeZielPlanActuals(records);
  ExpectValues(ValuesOf(records[0], Z::kUmsatz), {40, -40, 50, 80, 40, -40, 50});
  EXPECT_DOUBLE_EQ(records[1].GetUmsatz(Z::kIst), 999.0);

  set.ComputeZielPlanActuals(std::span<CZielPlan>());
}

TEST_F(ZielPlanActualsTest, TheStatisticsRecomputeEveryStoredPlanFromItsFirstMonth) {
  // Laid out as the sorted slot holds them; a name differing only in case
  // continues the plan.
  std::vector<CZielPlan> block = Plan("Frühjahr", {3});
  block[2].SetName(CStr("FRÜHJAHR"));
  CZielPlan winter = PlanMonat("Winter", CDatum(2008, 1, 1), 1, 0);
  winter.SetUmsatz(Z::kIst, 999);
  block.insert(block.begin(), winter);
  set.ZielPlaene.Adopt(std::move(block), 4);
  set.ComputeStatistics();

  EXPECT_DOUBLE_EQ(set.ZielPlaene.At(0).GetUmsatz(Z::kIst), 140.0);
  EXPECT_EQ(set.ZielPlaene.At(0).GetAnzahl(Z::kTermine, Z::kIst), 3);
  EXPECT_DOUBLE_EQ(set.ZielPlaene.At(1).GetUmsatz(Z::kIst), 40.0);
  EXPECT_DOUBLE_EQ(set.ZielPlaene.At(2).GetUmsatz(Z::kIst), 10.0);
  EXPECT_DOUBLE_EQ(set.ZielPlaene.At(3).GetUmsatz(Z::kIst), 25.0);
  EXPECT_DOUBLE_EQ(set.ZielPlaene.At(3).GetUmsatz(Z::kIstSumme), 75.0);
}

}  // namespace
