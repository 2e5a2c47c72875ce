#pragma once

#include <cstdint>
#include <vector>

#include "records/CDatum.h"
#include "records/CTermin.h"
#include "records/CUrlaub.h"

// The bold days of a month calendar: one 32-bit mask per shown month, the
// first for the month of the window start; bit d - 1 marks day d.

// Marks the days of the span from..to that lie in the window from windowStart
// to windowEnd, every calendar day the span touches. A span whose ends are
// not valid or whose end lies before its start marks nothing.
void MarkDayStates(std::vector<std::uint32_t>& masks, const CDatum& from, const CDatum& to,
                   const CDatum& windowStart, const CDatum& windowEnd);

// Marks the days of the vacations that lie in the window (a vacation shown in
// part is marked in part).
void MarkVacationDays(std::vector<std::uint32_t>& masks, const std::vector<CUrlaub>& vacations,
                      const CDatum& windowStart, const CDatum& windowEnd);

// Marks the days of the appointments that lie in the window.
void MarkAppointmentDays(std::vector<std::uint32_t>& masks, const std::vector<CTermin>& termine,
                         const CDatum& windowStart, const CDatum& windowEnd);
