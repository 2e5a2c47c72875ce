#pragma once

#include "records/CDatum.h"
#include "records/CUrlaub.h"
#include "text/CCompletionCandidates.h"

class CDatabaseSet;
class CUrlaubArray;

// The vacation dialog's decisions that need none of its controls (its
// calendar's bold days are the day states, DayStates.h).
namespace urlaub_rules {

// The longest span the calendar lets the user select.
inline constexpr int kMaxDays = 120;

// A span of days on the calendar, from its first to its last day.
struct DaySpan {
  CDatum first;
  CDatum last;
};
// The days the calendar offers: those the program's dates can hold.
DaySpan SelectableDays();
// Whether the vacation holds a stored span (both its dates valid).
bool HasStoredSpan(const CUrlaub& urlaub);
// The span the calendar shows first: the stored one, however long, else
// today alone.
DaySpan ShownSpan(const CUrlaub& urlaub, const CDatum& today);
// The vacation after OK: a stored span stays as stored until the user
// selects anew; otherwise the selected days give the departure at the first
// day's midnight and the return at the last day's end (23:59:59).
void TakeSpan(CUrlaub& urlaub, bool selectedAnew, const DaySpan& selected);

// The destinations the destination edit completes from: those of every
// stored vacation, added to the candidates.
void AddDestinations(CCompletionCandidates& to, const CUrlaubArray& urlaube);

// Saves the vacation the dialog gave: inserted as a new one (stored null) or
// in place of the stored one. The databases changed (DatabaseFlags; none
// when nothing was changed).
int SaveUrlaub(CDatabaseSet& db, const CUrlaub* stored, const CUrlaub& urlaub);

}  // namespace urlaub_rules
