#include <gtest/gtest.h>

#include <string>

#include "RecordBuilders.h"
#include "database/slots/CUrlaubArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Urlaub;

const CDateWindow k2023(CDatum(2023, 7, 1), CDatum(2023, 7, 14));
const CDateWindow k2024(CDatum(2024, 8, 10), CDatum(2024, 8, 20));
const CDateWindow kSpring2025(CDatum(2025, 3, 1), CDatum(2025, 3, 8));
const CDateWindow kAutumn2025(CDatum(2025, 9, 1), CDatum(2025, 9, 15));

class CUrlaubArrayTest : public ::testing::Test {
 protected:
  CUrlaubArrayTest() {
    for (const CUrlaub& urlaub : {
             Urlaub({.kundenNr = 10001,
            .kundenStatus = 2,
            .abreise = kSpring2025.From,
            .rueckkunft = kSpring2025.To}),
             Urlaub({.kundenNr = 10002,
             .kundenStatus = 4,
             .abreise = CDatum(2025, 3, 1),
             .rueckkunft = CDatum(2025, 3, 2)}),
             Urlaub({.kundenNr = 10001,
             .kundenStatus = 2,
             .abreise = k2023.From,
             .rueckkunft = k2023.To}),
             Urlaub({.kundenNr = 10001,
             .kundenStatus = 2,
             .abreise = kAutumn2025.From,
             .rueckkunft = kAutumn2025.To}),
             Urlaub({.kundenNr = 10001,
             .kundenStatus = 2,
             .abreise = k2024.From,
             .rueckkunft = k2024.To}),
         }) {
      urlaube.Insert(urlaub);
    }
  }

  TestPlatform platform;
  CUrlaubArray urlaube;
};

void ExpectWindow(const CDateWindow& actual, const CDateWindow& expected, const char* what) {
  EXPECT_EQ(actual.From, expected.From) << what;
  EXPECT_EQ(actual.To, expected.To) << what;
}

}  // namespace

TEST_F(CUrlaubArrayTest, LastAndNextVacationAroundADate) {
  EXPECT_EQ(urlaube.At(0).GetAbreise(), kAutumn2025.From);  // newest departure first
  struct Case {
    int customer;
    CDatum date;
    CDateWindow last;
    CDateWindow next;
  };
  const Case cases[] = {
      {10001, CDatum(2025, 1, 15), k2024, kSpring2025},  // two future ones: the nearer
      {10001, CDatum(2025, 3, 1), k2024, kSpring2025},   // departing that day is next
      {10001, CDatum(2025, 3, 2), kSpring2025, kAutumn2025},
      {10001, CDatum(2026, 1, 1), kAutumn2025, CDateWindow()},
      {10001, CDatum(2020, 1, 1), CDateWindow(), k2023},
      {10003, CDatum(2025, 1, 15), CDateWindow(), CDateWindow()},
      {10001, CDatum(), CDateWindow(), CDateWindow()},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.customer) + " " + c.date.Format("%d.%m.%Y").Bytes();
    ExpectWindow(urlaube.GetLastVacation(c.customer, c.date), c.last, what.c_str());
    ExpectWindow(urlaube.GetNextVacation(c.customer, c.date), c.next, what.c_str());
  }
}

TEST_F(CUrlaubArrayTest, CountFilteredTakesCustomerStatusAndDepartureYear) {
  struct Case {
    int mask;
    int fromYear;
    int toYear;
    int count;
  };
  const Case cases[] = {{0xFFFF, 1900, 2100, 5}, {2, 2025, 2025, 2}, {2 | 4, 2025, 2025, 3},
                        {4, 2023, 2024, 0},      {2, 2023, 2024, 2}, {1, 1900, 2100, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(urlaube.CountFiltered(c.mask, c.fromYear, c.toYear), c.count)
        << c.mask << " " << c.fromYear;
  }
}
