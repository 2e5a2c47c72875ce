#pragma once

#include "database/set/CDatabaseSet.h"
#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CUmsatz.h"

// What the card-set operations need of each of the four card types that the
// database set names by type: the edit that replaces a stored record, and the
// stored record with the key of a card-set record.
namespace card_records {

// Replaces the stored record with its edited copy and saves at once; the
// flags of the databases touched, 0 when the stored record was not found.
int Replace(CDatabaseSet& db, const CKunde& stored, const CKunde& edited);
int Replace(CDatabaseSet& db, const CProdukt& stored, const CProdukt& edited);
int Replace(CDatabaseSet& db, const CUmsatz& stored, const CUmsatz& edited);
int Replace(CDatabaseSet& db, const CGruppe& stored, const CGruppe& edited);

// Whether the record a card shows is still stored where Replace looks for
// it: under its customer or group number, under exactly its order number, a
// sale with the same stored fields.
bool IsStored(const CDatabaseSet& db, const CKunde& record);
bool IsStored(const CDatabaseSet& db, const CProdukt& record);
bool IsStored(const CDatabaseSet& db, const CUmsatz& record);
bool IsStored(const CDatabaseSet& db, const CGruppe& record);

// The record the database set holds under the key of a card-set record (the
// customer, order or group number); an empty record when there is none. A
// sale has no key of its own: always an empty sale.
CKunde StoredByKey(const CDatabaseSet& db, const CKunde& record);
CProdukt StoredByKey(const CDatabaseSet& db, const CProdukt& record);
CUmsatz StoredByKey(const CDatabaseSet& db, const CUmsatz& record);
CGruppe StoredByKey(const CDatabaseSet& db, const CGruppe& record);

// The record a new card starts from by its mode (card_new): an empty new
// record, or one made from the working copy (a copy; for a sale also the
// continued entry for the same customer and day). A customer card makes
// its new records itself (kunden_karte_rules::NewRecord).
CProdukt NewRecord(const CDatabaseSet& db, int mode, const CProdukt& working);
CUmsatz NewRecord(const CDatabaseSet& db, int mode, const CUmsatz& working);
CGruppe NewRecord(const CDatabaseSet& db, int mode, const CGruppe& working);

// Whether two records are the same stored record: the same key (customer,
// order number with its letter case, group number), for a sale the same
// stored fields. Derived fields, which every save refills, do not count.
bool IsSameRecord(const CKunde& a, const CKunde& b);
bool IsSameRecord(const CProdukt& a, const CProdukt& b);
bool IsSameRecord(const CUmsatz& a, const CUmsatz& b);
bool IsSameRecord(const CGruppe& a, const CGruppe& b);

// Whether the record equals a default-constructed record of its type.
template <typename T>
bool IsEmptyRecord(const T& record) {
  return record.IsEqual(T());
}

// The stored record under the first record's key, else under the second's;
// an empty record when neither key is stored.
template <typename T>
T FirstStored(const CDatabaseSet& db, const T& first, const T& second) {
  const T stored = StoredByKey(db, first);
  return IsEmptyRecord(stored) ? StoredByKey(db, second) : stored;
}

}  // namespace card_records
