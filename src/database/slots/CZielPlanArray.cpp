#include "database/slots/CZielPlanArray.h"

#include "database/slots/SlotQueries.h"
#include "records/GruppenListen.h"

CZielPlanArray::CZielPlanArray() : CRecordSlot<CZielPlan>(CSortKeys(2, 1, 10, 1, 1, 1)) {}

int CZielPlanArray::CountByName(const CStr& name) const {
  return CountRecordsIf(*this, [&name](const CZielPlan& plan) { return plan.GetName() == name; });
}

int CZielPlanArray::FindFirstByName(const CStr& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetName().CompareEmptyLast(name) == 0) return i;
  }
  return -1;
}

bool CZielPlanArray::RenumberGruppe(short oldNr, short newNr, const CStr& newName) {
  return RenumberGruppeInRecords(Block(), GetCount(), oldNr, newNr, newName);
}
