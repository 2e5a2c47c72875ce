#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "text/CStr.h"
#include "records/CTermin.h"

// The database of appointments, by customer number and date (newest first).
class CTerminArray : public CRecordSlot<CTermin> {
 public:
  CTerminArray();

  // A copy of the appointment at index; an empty one outside the records in use.
  CTermin GetAt(int index) const;

  // The customer's appointments whose status shares a bit with the mask.
  int CountByKundeStatus(int kundenNr, int terminMask) const;
  // Appointments whose status is in the appointment mask, whose customer
  // status is in the customer mask and whose date lies in the years
  // fromYear..toYear.
  int CountFiltered(int terminMask, int kundenMask, int fromYear, int toYear) const;
  // The customer's first appointment (newest first) on the day of the date,
  // whatever the times of day; -1 when none or the date is not valid.
  int FindByKundeDate(int kundenNr, const CDatum& date) const;
  // The date-time of the customer's latest appointment with a status in the
  // mask; null when none.
  CDatum GetLatestDate(int kundenNr, int terminMask) const;
  // The date-time of the customer's earliest appointment with a status in the
  // mask; null when none.
  CDatum GetEarliestDate(int kundenNr, int terminMask) const;
  // Whether one of the customer's appointments with a status in the mask lies
  // within the window (from and to included).
  bool HasTerminInRange(int kundenNr, int terminMask, const CDateWindow& window) const;

  // Replaces the old group number by the new number and name in every
  // appointment that presented it; true when any changed.
  bool RenumberGruppe(short oldNr, short newNr, const CStr& newName);
};
