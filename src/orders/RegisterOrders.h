#pragma once

struct CommandEntries;

// Fills the entries of the orders, the demo stock and the invoices. A command
// whose entry is filled becomes available; until then it stays disabled.
void RegisterOrders(CommandEntries& entries);
