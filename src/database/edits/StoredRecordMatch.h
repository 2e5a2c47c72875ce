#pragma once

#include "database/slots/CProduktArray.h"
#include "database/slots/SlotQueries.h"
#include "records/CKinder.h"
#include "text/CStr.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"

// Finding the stored record that a caller's copy was taken from. A record is
// identified by what its file holds: the derived fields (copies of linked
// customers, products and groups, ages, totals, the sales of an appointment)
// are refilled after every save and may differ from the copy, so they are
// never compared. Stored values are compared exactly, dates by their stored
// status and value.

// The stored fields of a sale: customer, appointment date-time, purchase date,
// order number, units, unit price, use-up days, amount received, remarks.
bool HasSameStoredFields(const CUmsatz& a, const CUmsatz& b);
// The stored fields of a child: parent and own customer number; for a child
// that is no customer also first and last name, birthday and remarks (a
// customer child takes those from its customer record).
bool HasSameStoredFields(const CKinder& a, const CKinder& b);
// The stored fields of an appointment: customer, status, date-time, topic,
// presented group numbers, remarks.
bool HasSameStoredFields(const CTermin& a, const CTermin& b);
// The stored fields of a vacation: customer, departure, return, destination,
// remarks.
bool HasSameStoredFields(const CUrlaub& a, const CUrlaub& b);

// The first record of the copy's customer run whose stored fields equal the
// copy's; -1 when there is none.
template <typename Slot, typename T>
int FindStoredRecord(const Slot& slot, const T& copy) {
  const KeyRun run = RunOfKey(slot, copy.GetKundenNr());
  for (int i = run.first; i < run.end; ++i) {
    if (HasSameStoredFields(slot.At(i), copy)) return i;
  }
  return -1;
}

// The products whose order number equals the number ignoring letter case: a
// contiguous run in the sorted products. Empty when there is none.
KeyRun ProduktRunOf(const CProduktArray& produkte, const CStr& bestellNr);
// The product whose order number is exactly the number, letter case included;
// -1 when there is none.
int FindStoredProdukt(const CProduktArray& produkte, const CStr& bestellNr);
// The product an order number names: the one with exactly that number, else
// one whose number differs only in letter case; -1 when there is none.
int FindProduktForNumber(const CProduktArray& produkte, const CStr& bestellNr);
// Whether a product other than the one at exceptIndex has the order number,
// ignoring letter case (the way products are looked up).
bool IsBestellNrTaken(const CProduktArray& produkte, const CStr& bestellNr, int exceptIndex);
