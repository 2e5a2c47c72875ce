#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "DerivedTestRecords.h"
#include "database/set/CDatabaseSet.h"
#include "database/threads/ParallelChunks.h"
#include "platform/TestPlatform.h"
#include "records/Rounding.h"

using namespace derived_test;

namespace {

constexpr double kPlus = kIncreaseMarker;
using Z = CZielPlan;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;

struct PlatformAt15March : TestPlatform {
  PlatformAt15March() { clock.Set({2008, 3, 15, 9, 0, 0}); }
};

// Sales, appointments and customers around a plan for January to March 2008;
// group 3 is planned, group 7 is not.
class ZielPlanActualsTest : public ::testing::Test {
 protected:
  ZielPlanActualsTest() {
    CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetKundeSeit(CDatum(2008, 2, 5));
    anna.SetGpDatum(CDatum(2008, 2, 20));
    CKunde karl = Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                         .nachname = "Moser"});
    karl.SetKundeSeit(CDatum(2007, 12, 31));
    karl.SetGpDatum(CDatum(2008, 3, 31));
    CKunde max = Kunde({.nr = 10002, .status = 2, .anrede = 0, .vorname = "Max",
                        .nachname = "Huber"});
    max.SetKundeSeit(CDatum(2008, 1, 1));
    for (const CKunde& k : {anna, karl, max}) set.Kunden.Insert(k);
    set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
    set.Gruppen.Insert(Gruppe({.nr = 7, .name = "Düfte", .status = 1}));
    set.Produkte.Insert(Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1,
                                 .gruppe = 3, .preis = 10}));
    set.Produkte.Insert(Produkt({.bestellNr = "B2", .bezeichnung = "Parfum", .status = 1,
                                 .gruppe = 7, .preis = 100}));
    for (const CUmsatz& s : {
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 15),
                     .einheiten = 4, .preis = 10}),
             Umsatz({.kundenNr = 10000, .bestellNr = "B2", .kauf = CDatum(2008, 1, 16),
                     .einheiten = 1, .preis = 100}),  // other group
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 3, 31, 23, 59, 59),
                     .einheiten = 2.5, .preis = 10}),  // last second
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 4, 1),
                     .einheiten = 1, .preis = 10}),  // day after
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2007, 12, 31, 23, 59, 59),
                     .einheiten = 1, .preis = 10}), // day before
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 2, 10),
                     .einheiten = 0, .preis = 10}),  // no units
             // bought in April at the party of 3 February
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 4, 2),
                     .termin = CDatum(2008, 2, 3, 10, 0, 0), .einheiten = 1, .preis = 10}),
         }) {
      set.Umsaetze.Insert(s);
    }
    for (const CTermin& t : {
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 1, 10, 10, 0, 0), .gruppenNummern = {3}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 1, 12, 10, 0, 0), .gruppenNummern = {7}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 1, 20, 10, 0, 0)}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kPlanned,
                                   .datum = CDatum(2008, 1, 25, 10, 0, 0), .gruppenNummern = {3}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 2, 3, 10, 0, 0),
                                   .gruppenNummern = {3, 7}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 4, 1, 10, 0, 0), .gruppenNummern = {3}}),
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

// Limits the passes to threads threads from perThread records on, for the
// life of the object.
struct ChunkLimits {
  ChunkLimits(int threads, std::size_t perThread) {
    parallel_chunks::SetLimits(threads, perThread);
  }
  ~ChunkLimits() { parallel_chunks::SetLimits(0, 0); }
};

// With many sales the plans are computed side by side, each by one thread,
// whichever it is: every value comes out as on a single thread.
TEST_F(ZielPlanActualsTest, PlansComputedSideBySideGiveTheValuesOfOneThread) {
  const std::initializer_list<short> gruppen[] = {{3}, {}, {7}, {3, 7}, {3}, {}};
  std::vector<CZielPlan> block;
  for (std::size_t p = 0; p < std::size(gruppen); ++p) {
    const CStr name = CStr::Format("Plan %c", static_cast<char>('A' + p));
    for (const CZielPlan& month : Plan(name.c_str(), gruppen[p])) block.push_back(month);
  }
  const auto compute = [&](int threads, std::size_t perThread) {
    const ChunkLimits limits(threads, perThread);
    set.ZielPlaene.Adopt(std::vector<CZielPlan>(block), static_cast<int>(block.size()));
    set.ComputeStatistics();
    return set.ZielPlaene.Block();
  };
  const std::vector<CZielPlan> one = compute(1, 1'000'000);
  const std::vector<CZielPlan> many = compute(8, 1);
  ASSERT_EQ(many.size(), one.size());
  for (std::size_t m = 0; m < one.size(); ++m) {
    for (int kind = 0; kind < Z::kKindCount; ++kind) {
      for (const Z::Wert wert : {Z::kIst, Z::kDiff, Z::kIstSumme, Z::kDiffSumme}) {
        EXPECT_EQ(many[m].GetWert(kind, wert), one[m].GetWert(kind, wert))
            << "month record " << m << ", kind " << kind << ", value " << wert;
      }
    }
  }
  EXPECT_DOUBLE_EQ(one[0].GetUmsatz(Z::kIst), 40.0);  // plan A, January: group 3
  EXPECT_DOUBLE_EQ(one[3].GetUmsatz(Z::kIst), 140.0);  // plan B, January: all groups
}

// A period that begins and ends inside its first and last month: there each
// item's date is tested against it, in the months between none is. The
// sales of a day count with their time, appointments with their day.
class PlanPeriodEdgesTest : public ::testing::Test {
 protected:
  PlanPeriodEdgesTest() {
    CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetKundeSeit(CDatum(2008, 1, 10));  // before noon
    anna.SetGpDatum(CDatum(2008, 3, 20));
    CKunde karl = Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                         .nachname = "Moser"});
    karl.SetKundeSeit(CDatum(2008, 1, 11));
    karl.SetGpDatum(CDatum(2008, 3, 21));
    for (const CKunde& k : {anna, karl}) set.Kunden.Insert(k);
    set.Gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege", .status = 1}));
    set.Gruppen.Insert(Gruppe({.nr = 7, .name = "Düfte", .status = 1}));
    set.Produkte.Insert(Produkt({.bestellNr = "A1", .bezeichnung = "Creme", .status = 1,
                                 .gruppe = 3, .preis = 10}));
    set.Produkte.Insert(Produkt({.bestellNr = "B2", .bezeichnung = "Parfum", .status = 1,
                                 .gruppe = 7, .preis = 100}));
    for (const CUmsatz& s : {
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 10, 11, 59, 59),
                     .einheiten = 1, .preis = 10}),  // before the period
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 1, 10, 12, 0, 0),
                     .einheiten = 2, .preis = 10}),  // its first second
             Umsatz({.kundenNr = 10000, .bestellNr = "B2", .kauf = CDatum(2008, 1, 31, 18, 0, 0),
                     .einheiten = 1, .preis = 100}),  // other group
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 2, 15),
                     .einheiten = 4, .preis = 10}),
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 3, 20, 12, 0, 0),
                     .einheiten = 8, .preis = 10}),  // its last second
             Umsatz({.kundenNr = 10000, .bestellNr = "A1", .kauf = CDatum(2008, 3, 20, 12, 0, 1),
                     .einheiten = 16, .preis = 10}),  // after the period
             Umsatz({.kundenNr = 10001, .bestellNr = "B2", .kauf = CDatum(2008, 3, 1),
                     .einheiten = 1, .preis = 100}),
         }) {
      set.Umsaetze.Insert(s);
    }
    for (const CTermin& t : {
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 1, 10, 14, 0, 0),
                                   .gruppenNummern = {3}}),  // its day is not
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 1, 11, 9, 0, 0), .gruppenNummern = {3}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 2, 11, 9, 0, 0), .gruppenNummern = {7}}),
             Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 2, 12, 9, 0, 0),
                                   .gruppenNummern = {3, 7}}),
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 3, 20, 18, 0, 0),
                                   .gruppenNummern = {3}}),  // its day is in
             Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                   .datum = CDatum(2008, 3, 21, 9, 0, 0), .gruppenNummern = {3}}),
         }) {
      set.Termine.Insert(t);
    }
    set.RelinkRecords();
  }

  std::vector<CZielPlan> Plan(std::initializer_list<short> gruppen) const {
    std::vector<CZielPlan> months;
    for (int i = 0; i < 3; ++i) {
      months.push_back(PlanMonat("Frühjahr", CDatum(2008, 1, 1), 3, i, gruppen));
    }
    months[0].SetZeitraum(
        CDateWindow(CDatum(2008, 1, 10, 12, 0, 0), CDatum(2008, 3, 20, 12, 0, 0)));
    return months;
  }

  PlatformAt15March platform;
  CDatabaseSet set;
};

TEST_F(PlanPeriodEdgesTest, TheFirstAndLastMonthCountOnlyWhatLiesInThePeriod) {
  struct Case {
    std::initializer_list<short> gruppen;
    double umsatz[3];
    int termine[3];
  };
  const Case cases[] = {
      {{}, {120, 40, 180}, {1, 2, 1}},
      {{3}, {20, 40, 80}, {1, 1, 1}},
      {{7}, {100, 0, 100}, {0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gruppen.size() == 0 ? 0 : *c.gruppen.begin());
    std::vector<CZielPlan> months = Plan(c.gruppen);
    set.ComputeZielPlanActuals(months);
    for (std::size_t m = 0; m < 3; ++m) {
      EXPECT_DOUBLE_EQ(months[m].GetUmsatz(Z::kIst), c.umsatz[m]) << m;
      EXPECT_EQ(months[m].GetAnzahl(Z::kTermine, Z::kIst), c.termine[m]) << m;
      // Karl on 11 January and Anna on 20 March (at midnight, before noon).
      EXPECT_EQ(months[m].GetAnzahl(Z::kNeukunden, Z::kIst), m == 0 ? 1 : 0) << m;
      EXPECT_EQ(months[m].GetAnzahl(Z::kPartner, Z::kIst), m == 2 ? 1 : 0) << m;
    }
  }
}

// A time of day that rounds to the next midnight puts a sale into the next
// month, yet it lies before that month's first second: a plan beginning then
// does not count it, though the month is otherwise whole.
TEST_F(PlanPeriodEdgesTest, ASaleRoundedIntoTheFirstMonthButBeforeThePeriodIsNotCounted) {
  CUmsatz late = Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2008, 2, 29),
                         .einheiten = 1, .preis = 10});
  CDatum beforeMidnight;
  beforeMidnight.SetRaw(CDatum::kValid, CDatum(2008, 2, 29).GetValue() + 86399.7 / 86400.0);
  ASSERT_EQ(beforeMidnight.GetMonth(), 3);
  late.SetKaufDatum(beforeMidnight);
  set.Umsaetze.Insert(late);
  set.RelinkRecords();
  for (std::initializer_list<short> gruppen : {std::initializer_list<short>{}, {3, 7}}) {
    std::vector<CZielPlan> months;
    for (int i = 0; i < 2; ++i) {
      months.push_back(PlanMonat("März", CDatum(2008, 3, 1), 2, i, gruppen));
    }
    set.ComputeZielPlanActuals(months);
    EXPECT_DOUBLE_EQ(months[0].GetUmsatz(Z::kIst), 340.0) << gruppen.size();
  }
}

// The sources are gathered in parallel chunks, counted by month and put into
// place; dates spread over the whole calendar are sorted instead. Whatever
// the chunks, each month's turnover is added up in slot order: amounts whose
// sum depends on the order show it to the last bit.
TEST_F(PlanPeriodEdgesTest, ChunksGiveTheSumsInSlotOrderAlsoWithDatesSpreadOverTheCalendar) {
  for (double preis : {0.1, 0.2, 0.3, 1e16, 1.0, -1e16}) {
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = CDatum(2008, 2, 1),
                                .einheiten = 1, .preis = preis}));
  }
  set.RelinkRecords();
  const auto februar = [&] {
    double sum = 0.0;
    for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
      const CUmsatz& sale = set.Umsaetze.At(i);
      if (sale.GetKaufDatum().GetYear() == 2008 && sale.GetKaufDatum().GetMonth() == 2) {
        sum += sale.GetGesamtBetrag();
      }
    }
    return sum;
  };
  const auto compute = [&](int threads, std::size_t perThread) {
    const ChunkLimits limits(threads, perThread);
    std::vector<CZielPlan> months = Plan({});
    set.ComputeZielPlanActuals(months);
    return months;
  };
  const auto expectAsOnOneThread = [&] {
    const std::vector<CZielPlan> one = compute(1, 1'000'000);
    EXPECT_EQ(one[1].GetUmsatz(Z::kIst), februar());
    for (const auto& [threads, perThread] :
         {std::pair{8, std::size_t{1}}, std::pair{3, std::size_t{2}}}) {
      const std::vector<CZielPlan> many = compute(threads, perThread);
      for (std::size_t m = 0; m < many.size(); ++m) {
        for (int kind = 0; kind < Z::kKindCount; ++kind) {
          EXPECT_EQ(many[m].GetWert(kind, Z::kIst), one[m].GetWert(kind, Z::kIst))
              << threads << " threads, month " << m << ", kind " << kind;
        }
      }
    }
  };
  expectAsOnOneThread();

  // Dates at both ends of the calendar: too few sales for their months.
  for (const CDatum& far : {CDatum(100, 1, 1), CDatum(9999, 12, 31, 23, 59, 59)}) {
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10001, .bestellNr = "A1", .kauf = far, .einheiten = 1,
                                .preis = 10}));
  }
  set.RelinkRecords();
  expectAsOnOneThread();
}

}  // namespace
