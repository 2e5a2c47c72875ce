#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilders.h"
#include "database/integrity/CustomerDates.h"
#include "database/integrity/IntegrityLookups.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Gruppe;
using test_records::Kunde;
using test_records::Termin;

CDatum Raw(int status, double value) {
  CDatum d;
  d.SetRaw(status, value);
  return d;
}

}  // namespace

// The look-ups answer exactly what the slots' own binary searches answer,
// also for blocks out of order (where the search misses records it holds)
// and for keys spread too wide for a bitmap.
TEST(IntegrityLookupsTest, CustomersAndGroupsAreFoundAsTheSlotsFindThem) {
  TestPlatform platform;
  struct Case {
    const char* name;
    std::vector<int> kunden;
    std::vector<short> gruppen;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"in order", {10000, 10001, 10001, 10007, 99999}, {1, 2, 9, 9999}},
      {"out of order", {10005, 10009, 10001, 10003}, {7, 3, 1, 5}},
      {"negative and wide", {-2147483647 - 1, 5, 10000, 2147483647}, {-32768, -1, 0, 32767}},
  };
  const std::vector<int> probes = {-2147483647 - 1, -1, 0, 5, 9999, 10000, 10001, 10002,
                                   10003, 10005, 10007, 10009, 99999, 2147483647};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDatabaseSet set;
    std::vector<CKunde> kunden;
    for (int nr : c.kunden) kunden.push_back(Kunde({.nr = nr}));
    set.Kunden.Adopt(std::move(kunden), static_cast<int>(c.kunden.size()));
    std::vector<CGruppe> gruppen;
    for (short nr : c.gruppen) gruppen.push_back(Gruppe({.nr = nr}));
    set.Gruppen.Adopt(std::move(gruppen), static_cast<int>(c.gruppen.size()));
    const IntegrityLookups lookups(set);
    for (int nr : probes) {
      SCOPED_TRACE(nr);
      EXPECT_EQ(lookups.HasKunde(nr), set.Kunden.FindByNumber(nr) >= 0);
      const auto group = static_cast<short>(nr);
      EXPECT_EQ(lookups.HasGruppe(group), set.Gruppen.FindByNumber(group) >= 0);
    }
  }
  // The case out of order really differs from plain membership.
  CDatabaseSet set;
  set.Kunden.Adopt({Kunde({.nr = 10005}), Kunde({.nr = 10009}), Kunde({.nr = 10001})}, 3);
  EXPECT_FALSE(IntegrityLookups(set).HasKunde(10001));
}

TEST(IntegrityLookupsTest, AnAppointmentDayIsFoundByTheStoredDateAndByAnyTimeOfTheDay) {
  TestPlatform platform;
  CDatabaseSet set;
  set.Termine.Insert(Termin({.kundenNr = 10000, .datum = CDatum(2024, 6, 3, 9, 0, 0)}));
  set.Termine.Insert(Termin({.kundenNr = 10001, .datum = CDatum(2024, 6, 4, 9, 0, 0)}));
  set.Termine.Insert(
      Termin({.kundenNr = 10002, .datum = Raw(CDatum::kInvalid, CDatum(2024, 6, 5).GetValue())}));
  const IntegrityLookups lookups(set);
  struct Case {
    const char* name;
    int kunde;
    CDatum date;
    bool found;
  };
  const Case cases[] = {
      {"the stored date", 10000, CDatum(2024, 6, 3, 9, 0, 0), true},
      {"another time of that day", 10000, CDatum(2024, 6, 3, 23, 59, 59), true},
      {"the day's start", 10000, CDatum(2024, 6, 3), true},
      {"the next day's start", 10000, CDatum(2024, 6, 4), false},
      {"another customer's date", 10000, CDatum(2024, 6, 4, 9, 0, 0), false},
      {"the date under another customer", 10002, CDatum(2024, 6, 3, 9, 0, 0), false},
      {"an appointment whose date is not valid", 10002, CDatum(2024, 6, 5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lookups.HasTerminOnDay(c.kunde, c.date), c.found);
  }
}

TEST(CustomerDatesTest, FindsTheValidDatesAsStoredPerCustomer) {
  const CDatum start(2024, 1, 1, 8, 0, 0);
  const std::vector<CustomerDates::Stamp> stamps = {
      {10000, start}, {10000, start.AddDays(2)}, {10000, Raw(CDatum::kInvalid, 45000.0)},
      {10003, start.AddDays(1)}, {10003, CDatum()}, {10004, start}};
  const std::optional<CustomerDates> dates = CustomerDates::FromCustomerOrder(stamps);
  ASSERT_TRUE(dates.has_value());
  struct Case {
    int kunde;
    CDatum date;
    bool found;
  };
  const Case cases[] = {
      {10000, start, true},
      {10000, start.AddDays(2), true},
      {10000, start.AddDays(1), false},           // another customer's date
      {10000, Raw(CDatum::kInvalid, 45000.0), false},  // kept only when valid
      {10000, Raw(CDatum::kNull, start.GetValue()), false},  // the value under another status
      {10001, start, false},                      // a number between, without dates
      {10003, start.AddDays(1), true},
      {10004, start, true},
      {9999, start, false},
      {10005, start, false},
      {-2147483647 - 1, start, false},
      {2147483647, start, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kunde);
    EXPECT_EQ(dates->Contains(c.kunde, c.date), c.found);
  }
  // Customers out of order, or too far apart, give no table.
  EXPECT_FALSE(CustomerDates::FromCustomerOrder({{10001, start}, {10000, start}}).has_value());
  EXPECT_FALSE(
      CustomerDates::FromCustomerOrder({{-2147483647 - 1, start}, {2147483647, start}}).has_value());
  const std::optional<CustomerDates> none = CustomerDates::FromCustomerOrder({});
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->Contains(10000, start));
}
