#include "database/slots/CTerminArray.h"

#include "database/slots/SlotQueries.h"
#include "records/GruppenListen.h"

namespace {

bool HasStatus(const CTermin& termin, int mask) { return (termin.GetStatus() & mask) != 0; }

}  // namespace

CTerminArray::CTerminArray() : CRecordSlot<CTermin>(CSortKeys(1, 7, 0, 1, -1, 1)) {}

int CTerminArray::CountByKundeStatus(int kundenNr, int terminMask) const {
  int count = 0;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (HasStatus(At(i), terminMask)) ++count;
  }
  return count;
}

int CTerminArray::CountFiltered(int terminMask, int kundenMask, int fromYear, int toYear) const {
  return CountRecordsIf(*this, [&](const CTermin& termin) {
    return HasStatus(termin, terminMask) && (termin.GetKundenStatus() & kundenMask) != 0 &&
           termin.GetDatum().IsYearInRange(fromYear, toYear);
  });
}

int CTerminArray::FindByKundeDate(int kundenNr, const CDatum& date) const {
  if (!date.IsValid()) return -1;
  const CDatum day = date.GetDatePart();
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetDatum().GetDatePart() == day) return i;
  }
  return -1;
}

CDatum CTerminArray::GetLatestDate(int kundenNr, int terminMask) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (HasStatus(At(i), terminMask)) return At(i).GetDatum();
  }
  return CDatum();
}

CDatum CTerminArray::GetEarliestDate(int kundenNr, int terminMask) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.end - 1; i >= run.first; --i) {
    if (HasStatus(At(i), terminMask)) return At(i).GetDatum();
  }
  return CDatum();
}

bool CTerminArray::HasTerminInRange(int kundenNr, int terminMask, const CDateWindow& window) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (HasStatus(At(i), terminMask) &&
        At(i).GetDatum().IsInWindow(window.From, window.To, false)) {
      return true;
    }
  }
  return false;
}

CTermin CTerminArray::GetAt(int index) const { return CopyRecordAt(Block(), GetCount(), index); }

bool CTerminArray::RenumberGruppe(short oldNr, short newNr, const CStr& newName) {
  return RenumberGruppeInRecords(Block(), GetCount(), oldNr, newNr, newName);
}
