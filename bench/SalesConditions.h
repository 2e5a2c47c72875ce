#pragma once

#include <span>
#include <vector>

#include "database/CDatabaseSet.h"

// What can be asked of the sales until the list engine offers its search and
// extraction: the condition test of a field over every sale.
namespace sales_conditions {

struct Condition {
  int field = 0;
  int op = 0;
  CStr text;
};

// The number of sales that pass the condition.
int CountMatches(const CDatabaseSet& set, const Condition& condition);

// Copies of the sales that pass every condition (AND), in slot order.
std::vector<CUmsatz> ExtractMatching(const CDatabaseSet& set, std::span<const Condition> conditions);

}  // namespace sales_conditions
