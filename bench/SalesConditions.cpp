#include "SalesConditions.h"

#include <algorithm>

namespace sales_conditions {
namespace {

bool Passes(const CUmsatz& sale, const Condition& condition) {
  return sale.MatchesCondition(condition.field, condition.op, condition.text);
}

}  // namespace

int CountMatches(const CDatabaseSet& set, const Condition& condition) {
  int count = 0;
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    if (Passes(set.Umsaetze.At(i), condition)) ++count;
  }
  return count;
}

std::vector<CUmsatz> ExtractMatching(const CDatabaseSet& set,
                                     std::span<const Condition> conditions) {
  std::vector<CUmsatz> rows;
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& sale = set.Umsaetze.At(i);
    if (std::all_of(conditions.begin(), conditions.end(),
                    [&](const Condition& c) { return Passes(sale, c); })) {
      rows.push_back(sale);
    }
  }
  return rows;
}

}  // namespace sales_conditions
