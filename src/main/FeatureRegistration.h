#pragma once

struct CommandEntries;

// Fills the command entries of every feature library: each feature library
// exports one registration function, and this calls them all.
void RegisterFeatures(CommandEntries& entries);
