#pragma once

#include "database/slots/CGruppeArray.h"
#include "database/slots/CKinderArray.h"
#include "database/slots/CKundeArray.h"
#include "database/slots/CProduktArray.h"
#include "database/slots/CTerminArray.h"
#include "database/slots/CUmsatzArray.h"
#include "database/slots/CUrlaubArray.h"
#include "database/slots/CZielPlanArray.h"
#include "records/CDatFilter.h"
#include "records/CDateWindow.h"

#include <string>

// The data of the database set without its behaviour: the eight databases as
// sorted slots, the data filter the lists apply, the two observation periods
// with the settings that define them, and the folder of the files. The
// services of the set (storage, check, derived data, lists, edits, backup,
// export, import) take this part, so none of them depends on the set itself;
// the set derives from it and runs the steps one after the other.
class CDatabaseData {
 public:
  // Observation-period modes run from 0 to 6; 5 is the default.
  static constexpr int kDefaultBzrMode = 5;
  // The lists under the data filter take a status mask, age selector or mode;
  // a negative one stands for the data filter's, and this is the one given
  // for it.
  static constexpr int kDataFilter = -1;

  // The folder of the database files, ending in "/".
  const std::string& GetProgramDir() const { return programDir_; }
  void SetProgramDir(const std::string& dir);
  // The path of a database's file in the program directory.
  std::string PathOf(int recordType) const;

  // Calls f with each of the eight slots in slot order.
  template <typename F>
  void ForEachSlot(F&& f) {
    f(Kunden);
    f(Produkte);
    f(Umsaetze);
    f(Gruppen);
    f(Kinder);
    f(Termine);
    f(Urlaube);
    f(ZielPlaene);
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
  std::string programDir_;
};
