#include "DayStates.h"

namespace {

// The mask index of the day's month, counted from the window start's month.
int MonthIndex(const CDatum& day, const CDatum& windowStart) {
  return (day.GetYear() - windowStart.GetYear()) * 12 + day.GetMonth() - windowStart.GetMonth();
}

}  // namespace

void MarkDayStates(std::vector<std::uint32_t>& masks, const CDatum& from, const CDatum& to,
                   const CDatum& windowStart, const CDatum& windowEnd) {
  if (!from.IsValid() || !to.IsValid() || to < from) return;
  const CDatum first = LaterOf(from, windowStart).GetDatePart();
  const CDatum last = EarlierOf(to, windowEnd).GetDatePart();
  for (CDatum day = first; day <= last; day = day.AddDays(1)) {
    const int index = MonthIndex(day, windowStart);
    if (index < 0 || index >= static_cast<int>(masks.size())) continue;
    masks[static_cast<std::size_t>(index)] |= std::uint32_t{1} << (day.GetDay() - 1);
  }
}

void MarkVacationDays(std::vector<std::uint32_t>& masks, const std::vector<CUrlaub>& vacations,
                      const CDatum& windowStart, const CDatum& windowEnd) {
  for (const CUrlaub& urlaub : vacations) {
    if (urlaub.GetAbreise() <= windowEnd && urlaub.GetRueckkunft() >= windowStart) {
      MarkDayStates(masks, urlaub.GetAbreise(), urlaub.GetRueckkunft(), windowStart, windowEnd);
    }
  }
}

void MarkAppointmentDays(std::vector<std::uint32_t>& masks, const std::vector<CTermin>& termine,
                         const CDatum& windowStart, const CDatum& windowEnd) {
  for (const CTermin& termin : termine) {
    const CDatum& day = termin.GetDatum();
    if (day >= windowStart && day <= windowEnd) MarkDayStates(masks, day, day, windowStart, windowEnd);
  }
}
