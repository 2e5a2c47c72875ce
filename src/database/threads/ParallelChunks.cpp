#include "database/threads/ParallelChunks.h"

#include <algorithm>
#include <atomic>

namespace parallel_chunks {

namespace {
constexpr unsigned kMostThreads = 8;
std::atomic<int> gTestThreads{0};
std::atomic<std::size_t> gTestPerThread{0};
}  // namespace

int ThreadsFor(std::size_t count, std::size_t perThread) {
  std::size_t most = std::min(kMostThreads, WorkerPool::MachineThreads());
  if (const int testThreads = gTestThreads.load(); testThreads > 0) {
    most = static_cast<std::size_t>(testThreads);
    perThread = gTestPerThread.load();
  }
  const std::size_t byCount = count / std::max<std::size_t>(1, perThread);
  return static_cast<int>(std::clamp<std::size_t>(byCount, 1, most));
}

void SetLimits(int mostThreads, std::size_t perThread) {
  gTestThreads.store(mostThreads);
  gTestPerThread.store(perThread);
}

}  // namespace parallel_chunks
