#pragma once

struct CommandEntries;

// Fills the entries of target planning and tracking. A command
// whose entry is filled becomes available; until then it stays disabled.
void RegisterPlanning(CommandEntries& entries);
