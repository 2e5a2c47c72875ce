#include "BestellPositionRules.h"

#include <algorithm>
#include <span>

namespace bestell_position_rules {

bool IsNumberFree(const CProduktArray& produkte, const CBestellung& order, const CStr& initialNumber,
                  const CStr& number) {
  if (number == initialNumber) return true;
  if (produkte.FindByNumber(number) >= 0) return false;
  const std::span positions(order.GetPositions().data(), static_cast<std::size_t>(order.GetCount()));
  return std::none_of(positions.begin(), positions.end(),
                      [&number](const CBestellPosition& p) { return p.GetBestellNr() == number; });
}

PositionCheck Check(const CProduktArray& produkte, const CBestellung& order,
                    const CStr& initialNumber, const CBestellPosition& position) {
  PositionCheck check;
  check.numberFree = IsNumberFree(produkte, order, initialNumber, position.GetBestellNr());
  check.okEnabled = position.IsValid() && check.numberFree;
  return check;
}

}  // namespace bestell_position_rules
