#pragma once

#include <array>
#include <cstdint>

#include "text/CStr.h"

class CUmsatz;

// One buyer of the top customer list: a customer with the units and the
// turnover summed over the counted sales. Never stored in a file.
//
// Field numbers (list columns, sorting, texts, printing): 1 customer number,
// 2 customer status, 3 first name, 4 last name, 5 units, 6 turnover.
class CTopKundenEntry {
 public:
  static constexpr int kFieldCount = 6;

  CTopKundenEntry() = default;

  // Customer, names, units and amount of the sale.
  void InitFromUmsatz(const CUmsatz& sale);
  // Adds the units and the amount of another sale of the same customer.
  void AddUmsatz(const CUmsatz& sale);

  // Numbers "%d", the status by its name (empty for no valid flag), the
  // names as they are, units and turnover with two decimals and the decimal
  // comma; empty for any other field.
  CStr GetFieldText(int field) const;
  // Three-way comparison of one field: numbers by value, the status by its
  // flag value, names with empty ones last; 0 for any other field.
  int CompareField(const CTopKundenEntry& other, int field) const;
  // The texts of fields 1 to 6 are equal.
  bool IsEqual(const CTopKundenEntry& other) const;

  std::int32_t kundenNr = 0;
  std::int32_t status = 0;
  CStr vorname;
  CStr nachname;
  double einheiten = 0;
  double umsatz = 0;
};

// The titles of the top customer list: entry i (1..6) is the title of field
// i, entry 0 that of the row-number column of the text file.
const std::array<CStr, CTopKundenEntry::kFieldCount + 1>& TopCustomerColumns();
