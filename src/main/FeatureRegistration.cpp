#include "FeatureRegistration.h"

#include "app/CommandEntries.h"
#include "analysis/RegisterAnalysis.h"
#include "cards/RegisterCards.h"
#include "orders/RegisterOrders.h"
#include "planning/RegisterPlanning.h"

// Each feature library's registration function fills its entries; the
// README's list of the commands that are not there yet loses the commands
// whose entries one fills.
void RegisterFeatures(CommandEntries& entries) {
  RegisterCards(entries);
  RegisterOrders(entries);
  RegisterPlanning(entries);
  RegisterAnalysis(entries);
}
