#pragma once

#include "database/orders/CBestellung.h"
#include "database/slots/CProduktArray.h"
#include "records/CBestellPosition.h"
#include "text/CStr.h"

// What the position dialog shows for its working copy: whether the number
// is free (else the warning beside it) and whether OK is enabled.
struct PositionCheck {
  bool numberFree = true;
  bool okEnabled = false;
};

// The order position dialog's decisions over the order and the products.
namespace bestell_position_rules {

// An unchanged number stays free; a changed one must be no product's (in
// any case) and no position's of the order (exactly).
bool IsNumberFree(const CProduktArray& produkte, const CBestellung& order, const CStr& initialNumber,
                  const CStr& number);

// OK wants a valid position with a free number.
PositionCheck Check(const CProduktArray& produkte, const CBestellung& order,
                    const CStr& initialNumber, const CBestellPosition& position);

}  // namespace bestell_position_rules
