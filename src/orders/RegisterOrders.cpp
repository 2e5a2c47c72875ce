#include "RegisterOrders.h"

#include "DemowarenCommand.h"
#include "app/CommandEntries.h"

void RegisterOrders(CommandEntries& entries) {
  entries.DemowarenDialog = &demowaren_command::RunDemowarenDialog;
}
