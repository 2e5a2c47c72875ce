#include <gtest/gtest.h>

#include <vector>

#include "RecordBuilders.h"
#include "database/slots/CTerminArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Termin;

// The head of the customer with most of the appointments below.
const test_records::TerminFields k10001{.kundenNr = 10001, .kundenStatus = 2};

const CDatum kMay10(2024, 5, 10, 15, 30);
const CDatum kMay10Morning(2024, 5, 10, 8, 0);
const CDatum kMarch1(2024, 3, 1, 10, 0);
const CDatum kNov20(2023, 11, 20, 9, 0);
const CDatum kFeb2(2023, 2, 2, 14, 0);

// Customer 10001 has five appointments, two of them on 10 May 2024.
class CTerminArrayTest : public ::testing::Test {
 protected:
  CTerminArrayTest() {
    for (const CTermin& termin : {
             Termin(k10001, {.status = CTermin::kDone, .datum = kNov20}),
             Termin({.kundenNr = 10002,
             .kundenStatus = 8,
             .status = CTermin::kDone,
             .datum = CDatum(2024, 6, 1, 12, 0)}),
             Termin(k10001, {.status = CTermin::kPlanned, .datum = kFeb2}),
             Termin(k10001, {.status = CTermin::kDone, .datum = kMay10Morning}),
             Termin({.kundenNr = 10000,
             .kundenStatus = 1,
             .status = CTermin::kExpired,
             .datum = CDatum(2022, 1, 1, 11, 0)}),
             Termin(k10001, {.status = CTermin::kFixed, .datum = kMarch1}),
             Termin(k10001, {.status = CTermin::kDone, .datum = kMay10}),
         }) {
      termine.Insert(termin);
    }
  }

  TestPlatform platform;
  CTerminArray termine;
};

}  // namespace

TEST_F(CTerminArrayTest, AppointmentsOfACustomerLieNewestFirst) {
  const std::vector<CDatum> expected = {
      CDatum(2022, 1, 1, 11, 0), kMay10, kMay10Morning, kMarch1, kNov20, kFeb2,
      CDatum(2024, 6, 1, 12, 0)};
  for (int i = 0; i < termine.GetCount(); ++i)
    EXPECT_EQ(termine.At(i).GetDatum(), expected[i]) << i;
}

TEST_F(CTerminArrayTest, CountsByStatusAndFilter) {
  struct KundeCase {
    int customer;
    int mask;
    int count;
  };
  for (const KundeCase& c :
       {KundeCase{10001, CTermin::kDone, 3}, KundeCase{10001, 2 | 4, 2}, KundeCase{10001, 15, 5},
        KundeCase{10001, CTermin::kExpired, 0}, KundeCase{10004, 15, 0}}) {
    EXPECT_EQ(termine.CountByKundeStatus(c.customer, c.mask), c.count)
        << c.customer << " " << c.mask;
  }

  struct FilterCase {
    int terminMask;
    int kundenMask;
    int fromYear;
    int toYear;
    int count;
  };
  const FilterCase cases[] = {
      {15, 0xFFFF, 1900, 2100, 7},          {CTermin::kDone, 0xFFFF, 1900, 2100, 4},
      {CTermin::kDone, 2, 1900, 2100, 3},   {CTermin::kDone, 2, 2024, 2024, 2},
      {15, 1 | 8, 2022, 2024, 2},           {15, 4, 1900, 2100, 0},
      {CTermin::kExpired, 2, 1900, 2100, 0}};
  for (const FilterCase& c : cases) {
    EXPECT_EQ(termine.CountFiltered(c.terminMask, c.kundenMask, c.fromYear, c.toYear), c.count)
        << c.terminMask << " " << c.kundenMask << " " << c.fromYear;
  }
}

TEST_F(CTerminArrayTest, FindByKundeDateComparesTheDayOnly) {
  struct Case {
    int customer;
    CDatum date;
    int index;
  };
  const Case cases[] = {
      {10001, CDatum(2024, 5, 10), 1},  // 00:00 finds the later of the two that day
      {10001, CDatum(2024, 5, 10, 23, 59, 59), 1},
      {10001, CDatum(2024, 3, 1, 18, 0), 3},
      {10001, CDatum(2024, 5, 11), -1},
      {10002, CDatum(2024, 5, 10), -1},
      {10003, CDatum(2024, 5, 10), -1},
      {10001, CDatum(), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(termine.FindByKundeDate(c.customer, c.date), c.index) << c.customer << " " << c.index;
  }
}

TEST_F(CTerminArrayTest, LatestAndEarliestDateByStatus) {
  struct Case {
    int customer;
    int mask;
    CDatum latest;
    CDatum earliest;
  };
  const Case cases[] = {
      {10001, CTermin::kDone, kMay10, kNov20},
      {10001, CTermin::kFixed | CTermin::kPlanned, kMarch1, kFeb2},
      {10001, CTermin::kFixed, kMarch1, kMarch1},
      {10001, CTermin::kExpired, CDatum(), CDatum()},
      {10003, 15, CDatum(), CDatum()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(termine.GetLatestDate(c.customer, c.mask), c.latest) << c.customer << " " << c.mask;
    EXPECT_EQ(termine.GetEarliestDate(c.customer, c.mask), c.earliest)
        << c.customer << " " << c.mask;
  }
}

TEST_F(CTerminArrayTest, HasTerminInRangeIncludesBothEnds) {
  struct Case {
    int customer;
    int mask;
    CDateWindow window;
    bool has;
  };
  const Case cases[] = {
      {10001, CTermin::kFixed, CDateWindow(kMarch1, CDatum(2024, 4, 1)), true},
      {10001, CTermin::kFixed, CDateWindow(CDatum(2024, 2, 1), kMarch1), true},
      {10001, CTermin::kDone, CDateWindow(kMarch1, CDatum(2024, 4, 1)), false},
      {10001, 15, CDateWindow(CDatum(2024, 5, 11), CDatum(2024, 12, 31)), false},
      {10001, 7, CDateWindow(CDatum(2023, 1, 1), CDatum(2023, 2, 2, 13, 59)), false},
      {10002, CTermin::kDone, CDateWindow(CDatum(2024, 1, 1), CDatum(2024, 12, 31)), true},
      {10003, 15, CDateWindow(CDatum(1990, 1, 1), CDatum(2099, 12, 31)), false},
      {10001, 15, CDateWindow(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(termine.HasTerminInRange(c.customer, c.mask, c.window), c.has)
        << c.customer << " " << c.mask << " " << c.window.From.Format("%d.%m.%Y").Bytes();
  }
}

TEST_F(CTerminArrayTest, RenumberingAGroupChangesTheAppointmentsThatPresentedIt) {
  CTermin first = termine.At(1);
  first.AddGruppe(12, CStr("Pflege"));
  first.AddGruppe(20, CStr("Duft"));
  ASSERT_TRUE(termine.ReplaceAt(1, first));
  CTermin other = termine.At(4);
  other.AddGruppe(3, CStr("Make-up"));
  ASSERT_TRUE(termine.ReplaceAt(4, other));

  EXPECT_TRUE(termine.RenumberGruppe(12, 25, CStr("Körperpflege")));
  EXPECT_FALSE(termine.RenumberGruppe(12, 25, CStr("Körperpflege")));
  EXPECT_EQ(termine.At(1).GetGruppenNummern().Join().Bytes(), "20, 25");
  EXPECT_EQ(termine.At(1).GetGruppenNamen().Join(), CStr("Duft, Körperpflege"));
  EXPECT_EQ(termine.At(4).GetGruppenNummern().Join().Bytes(), "3");
}
