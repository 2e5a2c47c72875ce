#include "database/slots/TerminDayIndex.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DerivedTestRecords.h"
#include "platform/TestPlatform.h"

namespace {

using derived_test::kPartyTermin;
using test_records::Termin;

CDatum At(int year, int month, int day, int hour = 0, int minute = 0) {
  return CDatum(year, month, day, hour, minute, 0);
}

// Customers with no, one and several appointments, two on one day at other
// times, one without a date, one before 1899 (a negative date value).
CTerminArray Termine() {
  CTerminArray termine;
  for (const CTermin& t : {Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                                 .datum = At(2026, 3, 4, 10)}),
                           Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kPlanned,
                                                 .datum = At(2026, 3, 4, 18, 30)}),
                           Termin(kPartyTermin, {.kundenNr = 10001, .status = CTermin::kDone,
                                                 .datum = At(2026, 5, 1)}),
                           Termin(kPartyTermin, {.kundenNr = 10002, .status = CTermin::kPlanned,
                                                 .datum = CDatum()}),
                           Termin(kPartyTermin, {.kundenNr = 10004, .status = CTermin::kFixed,
                                                 .datum = At(2025, 12, 31, 23, 59)}),
                           Termin(kPartyTermin, {.kundenNr = 10004, .status = CTermin::kDone,
                                                 .datum = At(1899, 12, 29, 12)}),
                           Termin(kPartyTermin, {.kundenNr = 10007, .status = CTermin::kDone,
                                                 .datum = At(2026, 3, 4, 9)})}) {
    termine.Insert(t);
  }
  return termine;
}

// Index and cursor answer as the slot's own search, also when the questions
// jump between customers and back, as a pass over unordered sales asks.
TEST(TerminDayIndex, FindsWhatTheSlotsOwnSearchFinds) {
  TestPlatform platform;
  const CTerminArray termine = Termine();
  const TerminDayIndex index(termine);
  TerminDayIndex::Cursor cursor(index);
  const std::vector<std::pair<int, CDatum>> questions = {
      {10000, At(2026, 3, 4)},          {10001, At(2026, 3, 4, 18, 30)},
      {10001, At(2026, 3, 4, 23, 59)},  {10001, At(2026, 3, 5)},
      {10001, At(2026, 5, 1, 12)},      {10001, CDatum()},
      {10002, CDatum()},                {10002, At(2026, 3, 4)},
      {10004, At(2025, 12, 31)},        {10004, At(2026, 1, 1)},
      {10004, At(1899, 12, 29, 1)},     {10004, At(1899, 12, 30)},
      {10001, At(2026, 5, 1)},          {10007, At(2026, 3, 4, 20)},
      {10007, At(2026, 3, 3, 23, 59)},  {10008, At(2026, 3, 4)},
      {10004, At(2025, 12, 31, 8)},
  };
  for (const auto& [kunde, date] : questions) {
    const int expected = termine.FindByKundeDate(kunde, date);
    EXPECT_EQ(index.Find(kunde, date), expected) << kunde << " " << date.Format("%d.%m.%Y %H:%M").Bytes();
    EXPECT_EQ(cursor.Find(kunde, date), expected) << kunde << " " << date.Format("%d.%m.%Y %H:%M").Bytes();
  }
  // The first of two on the same day, whatever the time asked for.
  EXPECT_EQ(index.Find(10001, At(2026, 3, 4, 23)), termine.FindByKundeDate(10001, At(2026, 3, 4)));
  EXPECT_GE(index.Find(10001, At(2026, 3, 4, 23)), 0);
}

TEST(TerminDayIndex, EmptySlot) {
  TestPlatform platform;
  const CTerminArray termine;
  const TerminDayIndex index(termine);
  TerminDayIndex::Cursor cursor(index);
  EXPECT_EQ(index.Find(10001, At(2026, 3, 4)), -1);
  EXPECT_EQ(cursor.Find(10001, At(2026, 3, 4)), -1);
}

}  // namespace
