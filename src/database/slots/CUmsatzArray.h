#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CDatum.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"

class CKunde;

// The database of sales, by customer number, order number and purchase date (newest first).
class CUmsatzArray : public CRecordSlot<CUmsatz> {
 public:
  CUmsatzArray();

  // ---- queries

  // Sales whose customer status shares a bit with the mask and whose purchase
  // date lies in the years fromYear..toYear.
  int CountFiltered(int kundenMask, int fromYear, int toYear) const;
  // The stored sale equal to the record (first of its customer's run); -1 when none.
  int Find(const CUmsatz& sale) const;
  // The customer's first sale with the order number (case-sensitive); -1 when none.
  int FindByKundeProdukt(int kundenNr, const CStr& bestellNr) const;
  // A copy of that sale; an empty sale when there is none.
  CUmsatz GetByKundeProdukt(int kundenNr, const CStr& bestellNr) const;
  // A copy of the sale at index; an empty sale outside the records in use.
  CUmsatz GetAt(int index) const;
  // The number of sales with the order number (case-sensitive).
  int CountByOrderNumber(const CStr& bestellNr) const;
  // The customer's first sale with the order number booked at the appointment
  // date-time (a valid date equal to it); -1 when none.
  int FindByKundeProduktDate(int kundenNr, const CStr& bestellNr, const CDatum& termin) const;
  // The units of the customer's sales with the order number; purchaseDate
  // gets the purchase date of the last of them in the slot order, the earliest
  // purchase. 0 and a null date when there is none.
  double SumForKundeProdukt(int kundenNr, const CStr& bestellNr, CDatum& purchaseDate) const;
  // The latest purchase date among the customer's sales booked at the
  // appointment date-time; null when there is none.
  CDatum GetLastPurchaseDate(int kundenNr, const CDatum& termin) const;
  // The earliest valid purchase date of those sales; null when there is none.
  CDatum GetFirstPurchaseDate(int kundenNr, const CDatum& termin) const;

  // ---- key changes

  // Gives every sale of the old order number (case-sensitive) the new one and
  // sorts; true when any changed.
  bool RenameProdukt(const CStr& oldBestellNr, const CStr& newBestellNr);
  // Books the customer's sales of the old appointment date-time at the new one;
  // the order is not touched (the appointment date is no sort key). True when
  // any changed; false for an old date that is not valid.
  bool MoveTerminDate(int kundenNr, const CDatum& oldTermin, const CDatum& newTermin);

  // ---- new sales (the database is not changed)

  // Without source: an empty sale bought today with 1 unit, amount received.
  // With source and continueCustomer: the source's customer part, purchase date
  // and received flag, 1 unit. With source alone: a full copy.
  static CUmsatz NewUmsatz(const CUmsatz* source, bool continueCustomer);
  // A sale of the customer, booked at the appointment when one is given,
  // bought today with 1 unit, amount received.
  static CUmsatz NewUmsatzForKunde(const CKunde& kunde, const CDatum* termin);
  // A sale of the sale's product to the customer: order number, article,
  // group, purchase date and use-up days of the sale, amount received, 0 units.
  static CUmsatz NewUmsatzFromKundeUmsatz(const CKunde& kunde, const CUmsatz& sale);
};
