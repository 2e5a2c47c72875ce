#include "RegisterCards.h"

#include "app/CommandEntries.h"

// No card is part of the program yet: every card command stays disabled.
void RegisterCards(CommandEntries& /*entries*/) {}
