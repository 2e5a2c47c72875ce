#pragma once

#include <cstdint>
#include <vector>

#include "text/CStr.h"
#include "records/CUmsatz.h"

// One line of the customer analysis chart: a product group the customer was
// presented, with one product she bought (empty in a group's row without
// purchases) and that product's sales, oldest purchase first.
struct CKundenAnalyseRow {
  std::int16_t GruppenNr = 0;
  CStr GruppenName;
  // Status flag of the appointment that last presented the group (1 done,
  // 2 fixed, 4 planned, 8 expired), 0 when never presented.
  int Status = 0;
  CStr BestellNr;
  std::vector<CUmsatz> Umsaetze;
};
