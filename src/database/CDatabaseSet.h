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

  // Fills both periods for the mode from today's date, the business-year
  // month and (mode 0) the data range; a mode outside 0..6 changes nothing.
  void ComputeObservationPeriods(int mode, CDateWindow& bzr1, CDateWindow& bzr2) const;
  // The first and last day with data: purchase dates of the sales and dates
  // of the done appointments; today when there are none.
  void GetDataDateRange(CDatum& from, CDatum& to) const;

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
};
