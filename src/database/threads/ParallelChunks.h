#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <numeric>
#include <thread>
#include <vector>

#include "database/threads/WorkerPool.h"

// Runs a pass over many records on several threads: the records are cut into
// consecutive chunks, one per thread, the first on the calling thread. Small
// counts stay on the calling thread alone. The work of a chunk must only read
// what no other chunk writes; the platform seams are never called from it.
namespace parallel_chunks {

// Fewer records per thread than this are not worth a thread, unless the
// work per record is large.
constexpr std::size_t kRecordsPerThread = 16384;

// The threads a pass over count records uses (1 when the count is small).
int ThreadsFor(std::size_t count, std::size_t perThread = kRecordsPerThread);

// For tests: every pass uses at most mostThreads threads, whatever the
// machine has, and a thread from perThread records on. SetLimits(0, 0) goes
// back to the machine's own.
void SetLimits(int mostThreads, std::size_t perThread);

// The chunk edges for count records on threads threads: edges[t] ..
// edges[t + 1] is chunk t. Each inner edge is moved forward until
// isEdge(index) holds (or the end is reached), so that records that must stay
// together do.
template <typename IsEdge>
std::vector<std::size_t> Edges(std::size_t count, int threads, IsEdge isEdge) {
  std::vector<std::size_t> edges(static_cast<std::size_t>(threads) + 1, count);
  edges[0] = 0;
  for (int t = 1; t < threads; ++t) {
    std::size_t edge = std::max(edges[t - 1], count * static_cast<std::size_t>(t) / threads);
    while (edge < count && edge > 0 && !isEdge(edge)) ++edge;
    edges[t] = edge;
  }
  return edges;
}

// Calls work(begin, end) for the chunks between the edges, in parallel on the
// shared workers (the first chunk on the calling thread), and returns when
// all are done. An exception of a chunk is rethrown here (that
// of the first chunk that threw).
template <typename Work>
void RunChunks(const std::vector<std::size_t>& edges, Work work) {
  const std::size_t chunks = edges.size() - 1;
  std::vector<std::exception_ptr> errors(chunks);
  const auto run = [&](std::size_t c) {
    try {
      if (edges[c] < edges[c + 1]) work(edges[c], edges[c + 1]);
    } catch (...) {
      errors[c] = std::current_exception();
    }
  };
  WorkerPool::Shared().Run(chunks, run);
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

// Calls first() and then second() on the calling thread; when sideBySide is
// set, second() runs on another thread at the same time instead (after
// first() when no thread can be had). Both always run; an exception of either
// is rethrown here when both are done, that of first() rather than that of
// second(). Side by side, the two may only read what neither writes.
template <typename First, typename Second>
void RunSideBySide(bool sideBySide, First first, Second second) {
  if (!sideBySide) {
    std::exception_ptr firstError;
    try {
      first();
    } catch (...) {
      firstError = std::current_exception();
    }
    try {
      second();
    } catch (...) {
      if (!firstError) throw;
    }
    if (firstError) std::rethrow_exception(firstError);
    return;
  }
  RunChunks({0, 1, 2}, [&](std::size_t begin, std::size_t) {
    if (begin == 0) {
      first();
    } else {
      second();
    }
  });
}

// Calls part(p) for each p in [0, count), in parallel on the shared workers
// (the first on the calling thread), and returns when all are done. A part
// may only write what no other part reads or writes.
inline void RunParts(std::size_t count, const std::function<void(std::size_t)>& part) {
  std::vector<std::size_t> edges(count + 1);
  std::iota(edges.begin(), edges.end(), std::size_t{0});
  RunChunks(edges, [&](std::size_t begin, std::size_t) { part(begin); });
}

// Calls work(begin, end) over [0, count) in chunks, in parallel when the
// count reaches perThread twice.
template <typename Work>
void ForEachChunk(std::size_t count, Work work, std::size_t perThread = kRecordsPerThread) {
  RunChunks(Edges(count, ThreadsFor(count, perThread), [](std::size_t) { return true; }), work);
}

// The same with chunk edges only where isEdge(index) holds.
template <typename IsEdge, typename Work>
void ForEachChunkAt(std::size_t count, IsEdge isEdge, Work work) {
  RunChunks(Edges(count, ThreadsFor(count), isEdge), work);
}

}  // namespace parallel_chunks
