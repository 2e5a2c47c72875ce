#include "ParallelChunks.h"

#include <algorithm>

namespace parallel_chunks {

namespace {
// Fewer records per thread than this are not worth a thread.
constexpr std::size_t kRecordsPerThread = 16384;
constexpr unsigned kMostThreads = 8;
}  // namespace

int ThreadsFor(std::size_t count) {
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t byCount = std::max<std::size_t>(1, count / kRecordsPerThread);
  return static_cast<int>(std::min<std::size_t>({byCount, hardware, kMostThreads}));
}

}  // namespace parallel_chunks
