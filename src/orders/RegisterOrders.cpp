#include "RegisterOrders.h"

#include "BestellCommand.h"
#include "DemowarenCommand.h"
#include "app/CommandEntries.h"

void RegisterOrders(CommandEntries& entries) {
  entries.OnBestellungen = &bestell_command::RunBestellDialog;
  entries.DemowarenDialog = &demowaren_command::RunDemowarenDialog;
}
