#pragma once

#include <string>

// The description of a failed system call's error number (errno) as the
// boxes show it, UTF-8: the program's own German words for the causes a user
// meets (no space, no permission, read-only, not found, in use, a broken
// disk, ...), whatever languages the machine has installed; the system's
// own text for every other number.
std::string SystemErrorText(int errorNumber);
