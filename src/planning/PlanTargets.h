#pragma once

#include <vector>

#include "text/CStr.h"
#include "records/CZielPlan.h"

class CDatabaseSet;
class CZielPlanArray;

// A plan's targets against the months that plan them, and the plan's months
// written to the database.
namespace plan_targets {

// Whether the plan's target of the kind equals what its months plan in all
// (the first month holds the targets, the last the running sums): the
// turnover exactly (the running sums are rounded to cents), the counts as
// whole numbers.
bool TargetMet(const CZielPlan& first, const CZielPlan& last, int kind);

// "- <kind>\n" for each planning kind whose target its months do not meet;
// empty when all are met.
CStr MismatchLines(const CZielPlan& first, const CZielPlan& last);

// Sets the planned values of the kind, month by month from the first, as far
// as both reach: the turnover as it is, the counts truncated.
void SetPlanValues(std::vector<CZielPlan>& months, int kind, const std::vector<double>& values);

// Whether the plan may take the name: it is the name of the plan loaded
// (null: none), or no stored plan has it.
bool IsNameFree(const CZielPlanArray& plans, const CStr& name, const CZielPlan* loaded);

// Whether a plan of count months may be saved: valid, changed or not yet
// stored, and within the database's capacity once the stored run of the
// plan it replaces (storedCount months; 0 for a new plan) is gone.
bool CanSave(bool valid, bool modified, bool isStored, int storedCount, int count,
             int plansStored);

// Replaces the stored plan (null: none) by the first count months, each
// taking the plan-wide fields of the first and its month of the period, and
// writes the target-plan file, as one change of the databases. False when
// the save was refused (the stored plans are then as before).
bool Store(CDatabaseSet& set, const CZielPlan* replaced, std::vector<CZielPlan>& months,
           int count);

}  // namespace plan_targets
