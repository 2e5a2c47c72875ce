#include "RegisterOrders.h"

#include "app/CommandEntries.h"

void RegisterOrders(CommandEntries& /*entries*/) {}
