#include "database/threads/ParallelChunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Edges = std::vector<std::size_t>;

TEST(ParallelChunks, EdgesMoveForwardToWhereRecordsMayBeParted) {
  struct Case {
    std::size_t count;
    int threads;
    std::size_t every;  // an edge may lie at multiples of this
    Edges expected;
  };
  const Case cases[] = {
      {10, 1, 1, {0, 10}},
      {10, 3, 1, {0, 3, 6, 10}},
      {10, 3, 4, {0, 4, 8, 10}},
      {10, 4, 5, {0, 5, 5, 10, 10}},  // chunks may stay empty
      {10, 3, 100, {0, 10, 10, 10}},  // one run over everything
      {0, 3, 1, {0, 0, 0, 0}},
      {2, 4, 1, {0, 0, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    const Edges edges = parallel_chunks::Edges(
        c.count, c.threads, [&](std::size_t i) { return i % c.every == 0; });
    EXPECT_EQ(edges, c.expected) << c.count << " " << c.threads << " " << c.every;
  }
}

TEST(ParallelChunks, EveryRecordIsWorkedOnOnce) {
  parallel_chunks::SetLimits(8, 3);
  for (std::size_t count : {0u, 1u, 5u, 24u, 1001u}) {
    std::vector<std::atomic<int>> seen(count);
    parallel_chunks::ForEachChunk(count, [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) ++seen[i];
    });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i].load(), 1) << count << " " << i;
  }
  parallel_chunks::SetLimits(0, 0);
}

TEST(ParallelChunks, AFailingChunkFailsThePassAfterAllAreDone) {
  std::atomic<int> done{0};
  const Edges edges{0, 1, 2, 3, 4};
  EXPECT_THROW(parallel_chunks::RunChunks(edges,
                                          [&](std::size_t begin, std::size_t) {
                                            ++done;
                                            if (begin == 2) throw std::runtime_error("chunk 2");
                                          }),
               std::runtime_error);
  EXPECT_EQ(done.load(), 4);
}

// Side by side the second runs on another thread; otherwise after the first,
// on the calling thread. Both always run, and the first's failure is the one
// told when both fail.
TEST(ParallelChunks, TwoPassesSideBySide) {
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool sideBySide : {false, true}) {
    std::vector<int> order;
    std::thread::id firstOn;
    std::thread::id secondOn;
    parallel_chunks::RunSideBySide(
        sideBySide,
        [&] {
          firstOn = std::this_thread::get_id();
          if (!sideBySide) order.push_back(1);
        },
        [&] {
          secondOn = std::this_thread::get_id();
          if (!sideBySide) order.push_back(2);
        });
    EXPECT_EQ(firstOn, caller);
    EXPECT_EQ(secondOn == caller, !sideBySide);
    if (!sideBySide) {
      EXPECT_EQ(order, (std::vector<int>{1, 2}));
    }

    std::atomic<int> ran{0};
    try {
      parallel_chunks::RunSideBySide(
          sideBySide,
          [&] {
            ++ran;
            throw std::runtime_error("first");
          },
          [&] {
            ++ran;
            throw std::runtime_error("second");
          });
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "first");
    }
    EXPECT_EQ(ran.load(), 2);
  }
}

TEST(ParallelChunks, SmallPassesStayOnOneThread) {
  EXPECT_EQ(parallel_chunks::ThreadsFor(0), 1);
  EXPECT_EQ(parallel_chunks::ThreadsFor(parallel_chunks::kRecordsPerThread * 2 - 1), 1);
  EXPECT_LE(parallel_chunks::ThreadsFor(1'000'000), 8);
}

}  // namespace
