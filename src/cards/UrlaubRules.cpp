#include "UrlaubRules.h"

#include "database/slots/CUrlaubArray.h"

namespace urlaub_rules {

void AddDestinations(CCompletionCandidates& to, const CUrlaubArray& urlaube) {
  const int count = urlaube.GetCount();
  for (int i = 0; i < count; ++i) to.Add(urlaube.At(i).GetReiseziel());
}

}  // namespace urlaub_rules
