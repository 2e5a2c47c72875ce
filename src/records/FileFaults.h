#pragma once

#include <functional>
#include <string>

// The one point where the file layer asks before it changes the disk: each
// file it creates, each write, each sync of a file or folder, each rename
// and each removal. Normally nobody listens and every step goes on. A test
// installs a hook that decides per step: go on, fail the step as a broken
// disk (EIO), a full one (ENOSPC) or a folder the user may not write into
// (EACCES) would, or stop the disk for good (as a process killed at that
// moment would leave it: from then on every step fails and nothing more
// reaches the disk, until the hook is taken away).
namespace file_faults {

enum class Step {
  kCreate,      // a new file is made
  kWrite,       // bytes are written into a file
  kSync,        // a file is synced to the disk
  kRename,      // a file is renamed over another
  kRemove,      // a file is removed
  kSyncFolder,  // a folder is synced, making renames and removals durable
};

enum class Decision { kGoOn, kFail, kDiskFull, kNoPermission, kStopDisk };

// The hook is called with the step and the path it touches (for a rename,
// the new name). It may be called from several threads, one step at a time.
using Hook = std::function<Decision(Step step, const std::string& path)>;

// Installs the hook, or none (an empty one), and lets the disk go on again.
void SetHook(Hook hook);

// The file layer calls this before each step: 0 to go on, otherwise the
// error number the step is to fail with.
int Before(Step step, const std::string& path);

// A short name of the step ("create", "write", ...).
const char* StepName(Step step);

}  // namespace file_faults
