#pragma once

#include <string>

// The description of a failed system call's error number (errno) as the
// boxes show it, UTF-8: the program's own German words for the causes a user
// meets (no space, no permission, read-only, not found, in use, a broken
// disk, ...), whatever languages the machine has installed; the system's
// own text for every other number.
std::string SystemErrorText(int errorNumber);

// A cause of the program's own that no system call gives: the file is there
// but is no regular file (a FIFO, a device, a socket, or a link to one), so a
// reader or writer that takes only regular files refuses it. Passed where an
// errno goes; SystemErrorText names it "keine gewöhnliche Datei".
inline constexpr int kNotRegularFile = -1;
