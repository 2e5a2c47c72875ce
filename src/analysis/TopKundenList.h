#pragma once

#include <vector>

#include "CTopKundenEntry.h"
#include "records/CGruppe.h"
#include "records/CProdukt.h"

class CDatabaseSet;

// The buyers of one product or of any product of one group in the first
// observation period.
namespace top_kunden {

// What a top customer list ranks: the product (kind kProdukt) or the group
// (kind kGruppe) of that type's record.
struct Subject {
  int kind = 0;
  CProdukt produkt;
  CGruppe gruppe;
};

// One entry per customer with a sale of the subject with units above 0 whose
// effective date lies in BZR1 (both ends included), in the order of the
// sales (by customer number); the sales of a customer summed. The entries
// grow with the scan, so they never exceed the customers found, whatever
// the derived buyer counts say.
std::vector<CTopKundenEntry> BuildEntries(const CDatabaseSet& set, const Subject& subject);

// The subject's stored record again; false when it no longer exists.
bool Reload(const CDatabaseSet& set, Subject& subject);

}  // namespace top_kunden
