#pragma once

struct CommandEntries;

// Fills the entries of the analyses, the reminder lists and the skin and nutrition analyses. A command
// whose entry is filled becomes available; until then it stays disabled.
void RegisterAnalysis(CommandEntries& entries);
