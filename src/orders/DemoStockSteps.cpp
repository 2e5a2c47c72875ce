#include "DemoStockSteps.h"

#include <cmath>

namespace demo_stock {

namespace {

// a / b rounded towards minus infinity (b > 0).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

std::int64_t ToCents(double units) { return std::llround(units * 100.0); }

std::int64_t StepChange(std::int64_t cents, int step) {
  if (step == 0) return 0;
  const std::int64_t size = step < 0 ? -static_cast<std::int64_t>(step) : step;
  if (cents % size == 0) return step;
  const std::int64_t below = FloorDiv(cents, size) * size;
  return (step > 0 ? below + size : below) - cents;
}

}  // namespace demo_stock
