#include "FileFaults.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

namespace file_faults {
namespace {

// Set while a hook is installed, so that the usual case costs one load.
std::atomic<bool> g_listening{false};
std::mutex g_mutex;
Hook g_hook;
bool g_stopped = false;

}  // namespace

void SetHook(Hook hook) {
  std::lock_guard lock(g_mutex);
  g_hook = std::move(hook);
  g_stopped = false;
  g_listening = static_cast<bool>(g_hook);
}

int Before(Step step, const std::string& path) {
  if (!g_listening.load(std::memory_order_acquire)) return 0;
  std::lock_guard lock(g_mutex);
  if (!g_hook) return 0;
  if (g_stopped) return EIO;
  switch (g_hook(step, path)) {
    case Decision::kGoOn:
      return 0;
    case Decision::kFail:
      return EIO;
    case Decision::kDiskFull:
      return ENOSPC;
    case Decision::kNoPermission:
      return EACCES;
    case Decision::kStopDisk:
      g_stopped = true;
      return EIO;
  }
  return 0;
}

const char* StepName(Step step) {
  switch (step) {
    case Step::kCreate:
      return "create";
    case Step::kWrite:
      return "write";
    case Step::kSync:
      return "sync";
    case Step::kRename:
      return "rename";
    case Step::kRemove:
      return "remove";
    case Step::kSyncFolder:
      return "sync folder";
  }
  return "?";
}

}  // namespace file_faults
