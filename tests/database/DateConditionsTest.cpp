#include "database/extraction/DateConditions.h"

#include <gtest/gtest.h>

#include "records/RecordType.h"

namespace {

// Fields held in dates and date windows read their condition as a date, also
// where the record matches the field itself; every other field does not.
TEST(DateConditions, DateAndWindowFieldsOfEveryKindReadTheirConditionAsADate) {
  struct Case {
    int kind;
    int field;
    bool date;
  };
  const Case cases[] = {
      {kUmsatz, 11, true},      // Kaufdatum
      {kUmsatz, 10, true},      // appointment date and time
      {kUmsatz, 5, false},      // Nachname
      {kUmsatz, 12, false},     // an amount
      {kGebListe, 6, true},     // birthday, ordered by month and day
      {kGebListe, 7, false},    // age
      {kKaufListe, 12, true},   // last purchase
      {kKaufListe, 13, true},   // matched by the row itself
      {kTermin, 7, true},       // matched by the appointment itself
      {kKinder, 14, false},     // the age, matched by the child itself
      {kZielPlan, 2, true},     // the plan's window
      {kZielPlan, 10, true},    // the month
      {kZielPlan, 4, false},    // group numbers
      {kUmsatz, 0, false},      // the row column
      {kUmsatz, 18, false},     // beyond the list
      {kRecordTypeCount, 1, false},
      {-1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(date_conditions::IsDateField(c.kind, c.field), c.date) << c.kind << "/" << c.field;
  }
}

TEST(DateConditions, OnlyTheProgramsDateFormsAndTheEmptyTextAreReadable) {
  for (const char* text : {"", "1.12.2026", "01.12.26", "1.12.26 8:30", "1.12.2026 08:30:15",
                           "29.2.2024"}) {
    EXPECT_TRUE(date_conditions::IsReadable(CStr(text))) << text;
  }
  for (const char* text : {"2026-12-01", "1.12.", "Dezember 2026", "31.11.2026", "29.2.2025",
                           "1.12.2026 25:00", "1.12.2026 8", "1.12.026", "heute"}) {
    EXPECT_FALSE(date_conditions::IsReadable(CStr(text))) << text;
  }
}

}  // namespace
