#pragma once

#include <span>
#include <vector>

#include "database/set/CDatabaseSet.h"

// What can be asked of every sale: the condition test of a field, and the
// extraction's AND-ed conditions as the list engine runs them.
namespace sales_conditions {

struct Condition {
  int field = 0;
  int op = 0;
  CStr text;
};

// The number of sales that pass the condition.
int CountMatches(const CDatabaseSet& set, const Condition& condition);

// Copies of the sales that pass every condition (AND, at most eight), in slot
// order: the extraction of the list engine over the stored sales.
std::vector<CUmsatz> ExtractMatching(const CDatabaseSet& set, std::span<const Condition> conditions);

}  // namespace sales_conditions
