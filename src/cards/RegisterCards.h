#pragma once

struct CommandEntries;

// Fills the entries of the record cards and the data import. A card's entry
// is filled once its card is part of the program; until then its commands
// stay disabled.
void RegisterCards(CommandEntries& entries);
