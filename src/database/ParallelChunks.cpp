#include "ParallelChunks.h"

#include <algorithm>

namespace parallel_chunks {

namespace {
constexpr unsigned kMostThreads = 8;
}  // namespace

int ThreadsFor(std::size_t count, std::size_t perThread) {
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t byCount = std::max<std::size_t>(1, count / std::max<std::size_t>(1, perThread));
  return static_cast<int>(std::min<std::size_t>({byCount, hardware, kMostThreads}));
}

}  // namespace parallel_chunks
