#include "cards/DayStates.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MarkDayStates, MarksTheDaysOfTheSpanThatLieInTheWindow) {
  // The window as a calendar shows January 2026: 29 December 2025 to
  // 8 February 2026, three months.
  const CDatum windowStart(2025, 12, 29, 0, 0, 0);
  const CDatum windowEnd(2026, 2, 8, 23, 59, 59);
  struct Case {
    const char* what;
    CDatum from;
    CDatum to;
    std::vector<std::uint32_t> masks;
  };
  const Case cases[] = {
      {"inside one month", CDatum(2026, 1, 3), CDatum(2026, 1, 5, 23, 59, 59), {0, 0b11100, 0}},
      {"one day", CDatum(2026, 1, 15, 10, 0, 0), CDatum(2026, 1, 15, 10, 0, 0), {0, 1u << 14, 0}},
      {"across a month end", CDatum(2026, 1, 30), CDatum(2026, 2, 2, 23, 59, 59),
       {0, 3u << 29, 0b11}},
      {"clipped at the window start", CDatum(2025, 12, 1), CDatum(2026, 1, 1, 23, 59, 59),
       {7u << 28, 1, 0}},
      {"clipped at the window end", CDatum(2026, 2, 7), CDatum(2026, 3, 10), {0, 0, 3u << 6}},
      {"every day of a part of a day", CDatum(2026, 1, 3, 12, 0, 0), CDatum(2026, 1, 5, 8, 0, 0),
       {0, 0b11100, 0}},
      {"return before departure", CDatum(2026, 1, 5), CDatum(2026, 1, 3), {0, 0, 0}},
      {"no departure", CDatum(), CDatum(2026, 1, 3), {0, 0, 0}},
      {"no return", CDatum(2026, 1, 3), CDatum(), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> masks(3, 0);
    MarkDayStates(masks, c.from, c.to, windowStart, windowEnd);
    EXPECT_EQ(masks, c.masks) << c.what;
  }
}

TEST(MarkDayStates, AddsToTheMarksAlreadySet) {
  std::vector<std::uint32_t> masks{0, 1, 0};
  MarkDayStates(masks, CDatum(2026, 1, 2), CDatum(2026, 1, 2), CDatum(2025, 12, 29),
                CDatum(2026, 2, 8, 23, 59, 59));
  EXPECT_EQ(masks, (std::vector<std::uint32_t>{0, 3, 0}));
}

// Every vacation in the window adds its days, one shown in part its part;
// one outside the window marks nothing.
TEST(MarkVacationDays, MarksTheDaysOfEveryVacationInTheWindow) {
  auto vacation = [](const CDatum& from, const CDatum& to) {
    CUrlaub urlaub;
    urlaub.SetAbreise(from);
    urlaub.SetRueckkunft(to);
    return urlaub;
  };
  const std::vector<CUrlaub> vacations = {
      vacation(CDatum(2026, 1, 3), CDatum(2026, 1, 4, 23, 59, 59)),
      vacation(CDatum(2026, 2, 7), CDatum(2026, 2, 20, 23, 59, 59)),
      vacation(CDatum(2026, 3, 1), CDatum(2026, 3, 5, 23, 59, 59)),
      vacation(CDatum(2025, 11, 1), CDatum(2025, 11, 5, 23, 59, 59)),
  };
  std::vector<std::uint32_t> masks(3, 0);
  MarkVacationDays(masks, vacations, CDatum(2025, 12, 29), CDatum(2026, 2, 8, 23, 59, 59));
  EXPECT_EQ(masks, (std::vector<std::uint32_t>{0, 0b1100, 3u << 6}));
}

// An appointment in the window marks its day; one before its start or after
// its end marks nothing, also on the window's first or last day.
TEST(MarkAppointmentDays, MarksTheDaysOfTheAppointmentsInTheWindow) {
  auto appointment = [](const CDatum& when) {
    CTermin termin;
    termin.SetDatum(when);
    return termin;
  };
  const std::vector<CTermin> termine = {
      appointment(CDatum(2026, 1, 2, 10, 0, 0)),  appointment(CDatum(2026, 1, 2, 18, 0, 0)),
      appointment(CDatum(2026, 2, 8, 23, 59, 59)), appointment(CDatum(2025, 12, 28, 23, 0, 0)),
      appointment(CDatum(2026, 2, 9)),
  };
  std::vector<std::uint32_t> masks(3, 0);
  MarkAppointmentDays(masks, termine, CDatum(2025, 12, 29), CDatum(2026, 2, 8, 23, 59, 59));
  EXPECT_EQ(masks, (std::vector<std::uint32_t>{0, 0b10, 1u << 7}));
}
