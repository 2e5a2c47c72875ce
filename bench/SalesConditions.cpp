#include "SalesConditions.h"

#include "database/extraction/RecordSearch.h"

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
  CExtraktParam param;
  int i = 0;
  for (const Condition& c : conditions) param.SetCondition(i++, 0, c.field, c.op, c.text);
  return record_search::ExtractRows(set.Umsaetze.Block(), param);
}

}  // namespace sales_conditions
