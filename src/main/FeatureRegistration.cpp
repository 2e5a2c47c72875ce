#include "FeatureRegistration.h"

#include "app/CommandEntries.h"

// No feature library is part of the program yet. Each one adds the call of
// its registration function here, for example
//   RegisterCards(entries);
// and the README's list of the commands that are not there yet loses the
// commands whose entries it fills.
void RegisterFeatures(CommandEntries& /*entries*/) {}
