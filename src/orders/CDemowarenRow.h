#pragma once

#include <cstdint>

#include "records/CProdukt.h"
#include "text/CStr.h"

// One row of the demo stock list: the working copy of a product and the demo
// units the database held for it when they were last read, in hundredths.
// The stored units travel with the copy when the list sorts its rows.
struct CDemowarenRow {
  CProdukt Produkt;
  std::int64_t StoredCents = 0;

  CStr GetFieldText(int field) const { return Produkt.GetFieldText(field); }
  int CompareField(const CDemowarenRow& other, int field) const {
    return Produkt.CompareField(other.Produkt, field);
  }
  bool IsEqual(const CDemowarenRow& other) const { return Produkt.IsEqual(other.Produkt); }
};
