#pragma once

#include <cstdint>

// The arithmetic of a booking step on demo units, in hundredths of a unit.
namespace demo_stock {

// Demo units in whole hundredths, rounded to the nearest (2.30 gives 230,
// where truncating 2.30 * 100 would give 229).
std::int64_t ToCents(double units);

// The change a step of `step` hundredths makes to `cents`: the step itself
// when the units are a multiple of it, else the way to the next multiple of
// |step| in the step's direction (250 + 100 -> 300, 250 - 100 -> 200,
// -50 + 100 -> 0). A step of 0 changes nothing.
std::int64_t StepChange(std::int64_t cents, int step);

}  // namespace demo_stock
