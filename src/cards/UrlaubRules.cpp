#include "UrlaubRules.h"

#include "database/set/CDatabaseSet.h"
#include "database/slots/CUrlaubArray.h"
#include "records/GlobalConstants.h"

namespace urlaub_rules {

namespace {

CDatum DayAt(const CDatum& day, int hour, int minute, int second) {
  return CDatum(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, second);
}

}  // namespace

DaySpan SelectableDays() {
  const GlobalConstants& constants = GlobalConstants::Get();
  return {constants.MinDate, constants.MaxDate};
}

bool HasStoredSpan(const CUrlaub& urlaub) {
  return urlaub.GetAbreise().IsValid() && urlaub.GetRueckkunft().IsValid();
}

DaySpan ShownSpan(const CUrlaub& urlaub, const CDatum& today) {
  if (HasStoredSpan(urlaub)) return {urlaub.GetAbreise(), urlaub.GetRueckkunft()};
  return {today, today};
}

void TakeSpan(CUrlaub& urlaub, bool selectedAnew, const DaySpan& selected) {
  if (HasStoredSpan(urlaub) && !selectedAnew) return;
  urlaub.SetAbreise(DayAt(selected.first, 0, 0, 0));
  urlaub.SetRueckkunft(DayAt(selected.last, 23, 59, 59));
}

void AddDestinations(CCompletionCandidates& to, const CUrlaubArray& urlaube) {
  const int count = urlaube.GetCount();
  for (int i = 0; i < count; ++i) to.Add(urlaube.At(i).GetReiseziel());
}

int SaveUrlaub(CDatabaseSet& db, const CUrlaub* stored, const CUrlaub& urlaub) {
  return stored == nullptr ? db.InsertUrlaub(urlaub, true) : db.ReplaceUrlaub(*stored, urlaub, true);
}

}  // namespace urlaub_rules
