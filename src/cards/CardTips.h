#pragma once

#include <QString>

// The tip of a card button that runs what a menu command runs: the tip part
// of the command's prompt (after its line break); empty for an unknown
// command.
QString CommandTip(int commandId);
