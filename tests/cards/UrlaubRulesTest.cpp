#include "cards/UrlaubRules.h"

#include <gtest/gtest.h>

#include "database/slots/CUrlaubArray.h"

namespace {

CUrlaub Vacation(int kundenNr, const char* destination) {
  CUrlaub urlaub;
  urlaub.SetKundenNr(kundenNr);
  urlaub.SetAbreise(CDatum(2026, 2, 2));
  urlaub.SetRueckkunft(CDatum(2026, 2, 4, 23, 59, 59));
  urlaub.SetReiseziel(CStr(destination));
  return urlaub;
}

}  // namespace

// The destination edit completes from the destinations of every customer's
// vacations, added to what the candidates held; an empty destination
// offers nothing, and the destination stored most often wins.
TEST(UrlaubRules, TheDestinationsComeFromEveryStoredVacation) {
  CUrlaubArray urlaube;
  for (const auto& [kundenNr, destination] :
       {std::pair{7, "Rom"}, std::pair{8, "Rhodos"}, std::pair{9, "Rhodos"}, std::pair{7, ""}}) {
    urlaube.Insert(Vacation(kundenNr, destination));
  }
  CCompletionCandidates candidates;
  candidates.Add(CStr("Salzburg"));
  urlaub_rules::AddDestinations(candidates, urlaube);
  const struct {
    const char* typed;
    const char* completion;
  } cases[] = {{"Ro", "Rom"}, {"R", "Rhodos"}, {"S", "Salzburg"}, {"W", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(candidates.FindCompletion(CStr(c.typed)), CStr(c.completion)) << c.typed;
  }
  CCompletionCandidates none;
  urlaub_rules::AddDestinations(none, CUrlaubArray());
  EXPECT_TRUE(none.IsEmpty());
}
