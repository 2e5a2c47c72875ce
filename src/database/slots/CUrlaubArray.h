#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/CUrlaub.h"

// The database of customer vacations, by customer number and departure (newest first).
class CUrlaubArray : public CRecordSlot<CUrlaub> {
 public:
  CUrlaubArray();

  // A copy of the vacation at index; an empty one outside the records in use.
  CUrlaub GetAt(int index) const;

  // Vacations whose customer status shares a bit with the mask and whose
  // departure lies in the years fromYear..toYear.
  int CountFiltered(int kundenMask, int fromYear, int toYear) const;
  // Departure and return of the customer's latest vacation departing before
  // the date; a null window when none.
  CDateWindow GetLastVacation(int kundenNr, const CDatum& date) const;
  // Departure and return of the customer's earliest vacation departing on or
  // after the date; a null window when none.
  CDateWindow GetNextVacation(int kundenNr, const CDatum& date) const;
};
