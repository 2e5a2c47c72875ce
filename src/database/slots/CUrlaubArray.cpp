#include "database/slots/CUrlaubArray.h"

#include "database/slots/SlotQueries.h"

namespace {

CDateWindow WindowOf(const CUrlaub& urlaub) {
  return CDateWindow(urlaub.GetAbreise(), urlaub.GetRueckkunft());
}

}  // namespace

CUrlaubArray::CUrlaubArray() : CRecordSlot<CUrlaub>(CSortKeys(1, 6, 0, 1, -1, 1)) {}

CUrlaub CUrlaubArray::GetAt(int index) const { return CopyRecordAt(Block(), GetCount(), index); }

int CUrlaubArray::CountFiltered(int kundenMask, int fromYear, int toYear) const {
  return CountRecordsIf(*this, [&](const CUrlaub& urlaub) {
    return (urlaub.GetKundenStatus() & kundenMask) != 0 &&
           urlaub.GetAbreise().IsYearInRange(fromYear, toYear);
  });
}

// The run lies newest departure first, so the first vacation departing before
// the date is the latest one that has begun.
CDateWindow CUrlaubArray::GetLastVacation(int kundenNr, const CDatum& date) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetAbreise() < date) return WindowOf(At(i));
  }
  return CDateWindow();
}

// The vacations before the first one departing before the date depart on or
// after it; the last of them is the nearest.
CDateWindow CUrlaubArray::GetNextVacation(int kundenNr, const CDatum& date) const {
  CDateWindow next;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    const CDatum& departure = At(i).GetAbreise();
    if (departure < date) break;
    if (departure >= date) next = WindowOf(At(i));
  }
  return next;
}
