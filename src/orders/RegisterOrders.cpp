#include "RegisterOrders.h"

#include "BestellCommand.h"
#include "DemowarenCommand.h"
#include "RechnungsLayoutCommand.h"
#include "app/CommandEntries.h"

void RegisterOrders(CommandEntries& entries) {
  entries.OnBestellungen = &bestell_command::RunBestellDialog;
  entries.DemowarenDialog = &demowaren_command::RunDemowarenDialog;
  entries.OnRechnungslayout = &rechnungs_layout_command::RunRechnungsLayoutDialog;
}
