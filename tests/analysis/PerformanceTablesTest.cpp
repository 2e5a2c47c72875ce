#include "analysis/PerformanceTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

using namespace derived_test;
using test_records::Kunde;
using test_records::Termin;
using test_records::Umsatz;

namespace {

class PerformanceTablesTest : public ::testing::Test {
 protected:
  void Derive() {
    set.RelinkRecords();
    set.ComputeStatistics();
  }

  // Each row as "from - to" in "%d.%m.%Y %H:%M:%S".
  static std::vector<std::string> Periods(const std::vector<CPerformanceRow>& rows) {
    std::vector<std::string> periods;
    for (const CPerformanceRow& row : rows) periods.push_back(Text(row.from) + " - " + Text(row.to));
    return periods;
  }
  // The texts of the fields of a row, joined by "|".
  static std::string Fields(const CPerformanceRow& row, std::initializer_list<int> fields) {
    std::string text;
    for (int field : fields) {
      if (!text.empty()) text += "|";
      text += row.GetFieldText(field).ToUtf8();
    }
    return text;
  }

  TestPlatform platform;
  CDatabaseSet set;
};

}  // namespace

// The data range from a sale on 15.03.2006 to a done appointment on
// 10.02.2008: business years from January or from July, and 24 months
// from the range start to its end.
TEST_F(PerformanceTablesTest, PeriodsFollowTheBusinessYearAndTheDataRange) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                           .nachname = "Berger"}));
  set.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "K1",
                              .kauf = CDatum(2006, 3, 15, 16, 0, 0), .einheiten = 1, .preis = 10}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone,
                                           .datum = CDatum(2008, 2, 10, 14, 0, 0)}));
  // A fixed appointment later on widens nothing.
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kFixed,
                                           .datum = CDatum(2008, 6, 1, 14, 0, 0)}));
  Derive();

  struct Case {
    int gjMonat;
    std::vector<std::string> years;
  };
  const Case cases[] = {
      {1,
       {"15.03.2006 00:00:00 - 31.12.2006 23:59:59", "01.01.2007 00:00:00 - 31.12.2007 23:59:59",
        "01.01.2008 00:00:00 - 10.02.2008 23:59:59"}},
      {7,
       {"15.03.2006 00:00:00 - 30.06.2006 23:59:59", "01.07.2006 00:00:00 - 30.06.2007 23:59:59",
        "01.07.2007 00:00:00 - 10.02.2008 23:59:59"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gjMonat);
    set.GJMonat = c.gjMonat;
    const PerformanceTables tables = BuildPerformanceTables(set);
    EXPECT_EQ(Periods(tables.yearly), c.years);
    const std::vector<std::string> months = Periods(tables.monthly);
    ASSERT_EQ(months.size(), 24u);
    EXPECT_EQ(months[0], "15.03.2006 00:00:00 - 31.03.2006 23:59:59");
    EXPECT_EQ(months[1], "01.04.2006 00:00:00 - 30.04.2006 23:59:59");
    EXPECT_EQ(months[11], "01.02.2007 00:00:00 - 28.02.2007 23:59:59");
    EXPECT_EQ(months[23], "01.02.2008 00:00:00 - 10.02.2008 23:59:59");
    // The sale in the first rows, the appointment in the last ones.
    EXPECT_EQ(Fields(tables.yearly.front(), {4, 5, 6, 10}), "1|1|10,00|0");
    EXPECT_EQ(Fields(tables.yearly.back(), {4, 10}), "0|1");
    EXPECT_EQ(Fields(tables.monthly.front(), {4, 6}), "1|10,00");
    EXPECT_EQ(Fields(tables.monthly.back(), {10}), "1");
  }
}

// Without any sale or done appointment each table has one row over today,
// a part month of 1/31 (January), every figure 0.
TEST_F(PerformanceTablesTest, WithoutDataEachTableHasTodayOnly) {
  platform.clock.Set({2008, 1, 20, 9, 0, 0});
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kPlanned,
                                           .datum = CDatum(2007, 6, 1, 14, 0, 0)}));
  for (const auto& rows : {BuildPerformanceTables(set).yearly, BuildPerformanceTables(set).monthly}) {
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Periods(rows)[0], "20.01.2008 00:00:00 - 20.01.2008 23:59:59");
    EXPECT_NEAR(rows[0].months, 1.0 / 31.0, 1e-12);
    EXPECT_EQ(Fields(rows[0], {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
              "0,03|0|0|0,00|0,00|0,00|0,00|0|0,0|0,00|0,00|0,0");
  }
}

// What counts where: units above 0 only, a sale by the day of the
// appointment it was booked at, a customer once per period, done
// appointments only, and a sale booked at an earlier appointment that is
// not done (outside the data range) nowhere.
TEST_F(PerformanceTablesTest, SalesAndDoneAppointmentsCountInTheirPeriods) {
  set.GJMonat = 1;
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                           .nachname = "Berger"}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Karl",
                           .nachname = "Moser"}));
  const CDatum party(2007, 1, 31, 19, 0, 0);
  for (const CUmsatz& s : {
           Umsatz({.kundenNr = 10000, .bestellNr = "A", .kauf = CDatum(2007, 1, 10), .einheiten = 2,
                   .preis = 10}),  // January
           Umsatz({.kundenNr = 10000, .bestellNr = "B", .kauf = CDatum(2007, 2, 20), .einheiten = 1,
                   .preis = 5}),  // February, same customer
           Umsatz({.kundenNr = 10001, .bestellNr = "C", .kauf = CDatum(2007, 2, 15),
                   .termin = party, .einheiten = 3, .preis = 10}),  // January by the party
           Umsatz({.kundenNr = 10001, .bestellNr = "D", .kauf = CDatum(2007, 3, 5), .einheiten = 0,
                   .preis = 10}),  // no units: nowhere
           Umsatz({.kundenNr = 10001, .bestellNr = "E", .kauf = CDatum(2007, 1, 12),
                   .einheiten = -1, .preis = 10}),  // negative: nowhere
           Umsatz({.kundenNr = 10001, .bestellNr = "F", .kauf = CDatum(2007, 1, 20),
                   .termin = CDatum(2006, 12, 1, 19, 0, 0), .einheiten = 1, .preis = 7}),
       }) {
    set.Umsaetze.Insert(s);
  }
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                           .datum = party}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kFixed,
                                           .datum = CDatum(2007, 2, 15, 19, 0, 0)}));
  set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kExpired,
                                           .datum = CDatum(2006, 12, 1, 19, 0, 0)}));
  Derive();

  const PerformanceTables tables = BuildPerformanceTables(set);
  // The range runs from the first purchase to the sale without units.
  ASSERT_EQ(Periods(tables.yearly),
            std::vector<std::string>{"10.01.2007 00:00:00 - 05.03.2007 23:59:59"});
  ASSERT_EQ(tables.monthly.size(), 3u);
  const auto figures = {4, 5, 6, 10, 12, 14};
  EXPECT_EQ(Fields(tables.yearly[0], figures), "3|2|55,00|1|30,00|45,5");
  EXPECT_EQ(Fields(tables.monthly[0], figures), "2|2|50,00|1|30,00|40,0");
  EXPECT_EQ(Fields(tables.monthly[1], figures), "1|1|5,00|0|0,00|100,0");
  EXPECT_EQ(Fields(tables.monthly[2], figures), "0|0|0,00|0|0,00|0,0");
}
