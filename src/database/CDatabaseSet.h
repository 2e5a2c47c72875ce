#pragma once

#include "CGruppeArray.h"
#include "CKinderArray.h"
#include "CKundeArray.h"
#include "CProduktArray.h"
#include "CTerminArray.h"
#include "CUmsatzArray.h"
#include "CUrlaubArray.h"
#include "CZielPlanArray.h"
#include "records/CDatFilter.h"
#include "records/CDateWindow.h"

// All the consultant's data while the program runs: the eight databases as
// sorted slots, the data filter the lists apply, and the two observation
// periods with the settings that define them.
class CDatabaseSet {
 public:
  // Observation-period modes run from 0 to 6; 5 is the default.
  static constexpr int kDefaultBzrMode = 5;

  // Empty slots; the data filter, the period mode and the business-year
  // month from the profile.
  CDatabaseSet();

  // Adds a record to one of this set's slots (growing it by 50 when full) and
  // keeps the slot sorted; writes the databases of the flags when save is
  // set. Returns the flags.
  template <typename T>
  int InsertRecord(CRecordSlot<T>& slot, const T& record, bool save, int flags) {
    slot.Insert(record);
    SaveIfAsked(save, flags);
    return flags;
  }

  CKundeArray Kunden;
  CProduktArray Produkte;
  CUmsatzArray Umsaetze;
  CGruppeArray Gruppen;
  CKinderArray Kinder;
  CTerminArray Termine;
  CUrlaubArray Urlaube;
  CZielPlanArray ZielPlaene;

  CDatFilter DatFilter;
  int BzrMode = kDefaultBzrMode;
  CDateWindow BZR1;  // observation period
  CDateWindow BZR2;  // comparison period
  int GJMonat = 1;   // first month of the business year

 private:
  // Writes the databases of the flags when save is set. Does nothing yet:
  // the save is wired in together with loading and saving the databases.
  void SaveIfAsked(bool save, int flags);
};
