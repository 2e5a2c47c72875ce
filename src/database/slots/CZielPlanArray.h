#pragma once

#include "database/slots/CRecordSlot.h"
#include "text/CStr.h"
#include "records/CZielPlan.h"

// The database of target-plan months, by period, plan name and planning month.
class CZielPlanArray : public CRecordSlot<CZielPlan> {
 public:
  CZielPlanArray();

  // The number of month records whose plan name is exactly the name.
  int CountByName(const CStr& name) const;
  // The first month record whose plan name equals the name, ignoring case;
  // -1 when none.
  int FindFirstByName(const CStr& name) const;

  // Replaces the old group number by the new number and name in every month
  // record whose group list holds it; true when any changed.
  bool RenumberGruppe(short oldNr, short newNr, const CStr& newName);
};
