#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Runs a piece of a test as an account for which file modes count.
//
// Tests run as root in CI (and in the containers they are written in), and
// root opens every file whatever its mode. So when the test runs as root the
// work runs in a forked child that first drops to the account "nobody"
// (uid and gid 65534, no supplementary groups); a file of mode 0000 or one
// of root's with mode 0600 is then closed to it as to a second account of a
// real machine. When the test runs as any other account the child keeps it:
// a mode of 0000 closes a file to its own owner too.
namespace unprivileged {

inline constexpr unsigned kNobody = 65534;

// The work's result (0 to 254), or -1 when the child could not drop its
// rights or did not end by itself.
int Run(const std::function<int()>& work);

// The text the work gives (what it saw, for the test's message), or
// "(rights kept)" when the child could not drop its rights.
std::string RunForText(const std::function<std::string()>& work);

// Opens the folder to every account (mode 0777) and tells whether every
// folder above it lets every account pass, so that the dropped child reaches
// it; false names a temporary location (TMPDIR) closed to other accounts.
bool OpenToEveryone(const std::filesystem::path& folder);

}  // namespace unprivileged
