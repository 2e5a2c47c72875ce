#pragma once

#include <cstdint>

#include "CStr.h"

// One position of an order to the supplier: the product's order number and
// the ordered units. The database set reads these two fields when an order is
// booked into the demonstration stock.
class CBestellPosition {
 public:
  CBestellPosition() = default;
  CBestellPosition(const CStr& bestellNr, std::int32_t einheiten)
      : m_bestellNr(bestellNr), m_einheiten(einheiten) {}

  const CStr& GetBestellNr() const { return m_bestellNr; }
  void SetBestellNr(const CStr& value) { m_bestellNr = value; }
  std::int32_t GetEinheiten() const { return m_einheiten; }
  void SetEinheiten(std::int32_t value) { m_einheiten = value; }

 private:
  CStr m_bestellNr;
  std::int32_t m_einheiten = 0;
};
