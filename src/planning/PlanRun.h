#pragma once

#include <span>

#include "records/CZielPlan.h"

class CZielPlanArray;

// The month records of the plan whose first record is at index first: the
// consecutive records from there whose names compare equal to the first
// one's (CStr::CompareEmptyLast), at most as many as the first record's
// period covers and at most 60, at least the first record itself. A damaged
// file with a run shorter or longer than its period is thus never read
// outside the plan. 0 for an index outside the records.
int PlanRunLength(std::span<const CZielPlan> plans, int first);
int PlanRunLength(const CZielPlanArray& plans, int first);

// The index after the last of the consecutive records from first whose
// names compare equal to the first one's, however many they are: where the
// next plan starts. first + 1 at least; first for an index outside.
int PlanRunEnd(std::span<const CZielPlan> plans, int first);
int PlanRunEnd(const CZielPlanArray& plans, int first);
