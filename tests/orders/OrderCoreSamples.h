#pragma once

#include <string>

#include "database/set/CDatabaseSet.h"
#include "records/CProdukt.h"

// Products and a database set for the tests of the orders' core.
namespace order_core_samples {

// A product of group 1 with the number and price, 50 ml.
inline CProdukt Product(const char* number, double price) {
  CProdukt produkt;
  produkt.SetBestellNr(CStr(number));
  produkt.SetBezeichnung(CStr("Creme"));
  produkt.SetStatus(1);
  produkt.SetVerkaufspreis(price);
  produkt.SetInhalt(CStr("50 ml"));
  produkt.SetGruppenNr(1);
  return produkt;
}

// Gives the set in the folder group 1, which the products belong to.
inline void AddGroup(CDatabaseSet& set, const std::string& folder) {
  set.SetProgramDir(folder);
  CGruppe gruppe;
  gruppe.SetGruppenNr(1);
  gruppe.SetName(CStr("Pflege"));
  gruppe.SetStatus(1);
  set.Gruppen.Insert(gruppe);
}

}  // namespace order_core_samples
