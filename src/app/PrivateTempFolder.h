#pragma once

#include <string>

// The user's own folder in the system's temporary location: "pelk-" and the
// user id, mode 0700, owned by the user. A path of that name that is anything
// else (another user's folder, a link, a file) is never used: a fresh folder
// with a unique name is made instead. Each returned path ends in "/"; empty
// when no folder could be made.
std::string PrivateTempFolder(const std::string& root);
// The same in the system's temporary location (TMPDIR or /tmp).
std::string PrivateTempFolder();
