#pragma once

#include <string>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "records/CProdukt.h"

// Products and a database set for the tests of the orders' core.
namespace order_core_samples {

// The products of group 1 the order tests use: "Creme", 50 ml, as in
// Produkt(kCreme, {.bestellNr = "A", .preis = 10}).
inline const test_records::ProduktFields kCreme{
    .bezeichnung = "Creme", .inhalt = "50 ml", .status = 1, .gruppe = 1};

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
