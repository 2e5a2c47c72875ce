#pragma once

#include "text/CCompletionCandidates.h"

class CUrlaubArray;

// The vacation dialog's decisions that need none of its controls (its
// calendar's bold days are the day states, DayStates.h).
namespace urlaub_rules {

// The destinations the destination edit completes from: those of every
// stored vacation, added to the candidates.
void AddDestinations(CCompletionCandidates& to, const CUrlaubArray& urlaube);

}  // namespace urlaub_rules
