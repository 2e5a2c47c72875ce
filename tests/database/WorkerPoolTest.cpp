#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "database/threads/WorkerPool.h"

// Runs of runs, three deep, as the derived pass nests its parts: every job
// runs exactly once and each run returns only after all of its jobs, also
// when there are far more jobs waiting than workers.
TEST(WorkerPoolTest, NestedRunsRunEveryJobOnceAndReturn) {
  constexpr std::size_t kWide = 9;
  std::vector<std::atomic<int>> runs(kWide * kWide * kWide);
  std::atomic<bool> innerDoneFirst{true};
  WorkerPool::Shared().Run(kWide, [&](std::size_t a) {
    WorkerPool::Shared().Run(kWide, [&](std::size_t b) {
      std::atomic<int> inner{0};
      WorkerPool::Shared().Run(kWide, [&](std::size_t c) {
        ++runs[(a * kWide + b) * kWide + c];
        ++inner;
      });
      if (inner.load() != static_cast<int>(kWide)) innerDoneFirst = false;
    });
  });
  EXPECT_TRUE(innerDoneFirst);
  for (const std::atomic<int>& run : runs) EXPECT_EQ(run.load(), 1);
}

// The first job runs on the calling thread; a job's exception reaches the
// caller after every other job has run, and the pool serves the next run.
TEST(WorkerPoolTest, FirstJobOnCallerAndExceptionsAfterAllJobs) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id firstOn;
  std::atomic<int> ran{0};
  EXPECT_THROW(WorkerPool::Shared().Run(40,
                                        [&](std::size_t index) {
                                          if (index == 0) firstOn = std::this_thread::get_id();
                                          ++ran;
                                          if (index == 17) throw std::runtime_error("job 17");
                                        }),
               std::runtime_error);
  EXPECT_EQ(firstOn, caller);
  EXPECT_EQ(ran.load(), 40);
  ran = 0;
  WorkerPool::Shared().Run(3, [&](std::size_t) { ++ran; });
  EXPECT_EQ(ran.load(), 3);
  WorkerPool::Shared().Run(0, [&](std::size_t) { ++ran; });
  EXPECT_EQ(ran.load(), 3);
}

// A child made by fork has none of the pool's threads: its runs do every
// job on the calling thread instead of waiting for workers that are not there.
TEST(WorkerPoolTest, ChildProcessRunsJobsItself) {
  WorkerPool::Shared().Run(4, [](std::size_t) {});  // the workers are started
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::thread::id caller = std::this_thread::get_id();
    int onCaller = 0;
    WorkerPool::Shared().Run(6, [&](std::size_t) {
      if (std::this_thread::get_id() == caller) ++onCaller;
    });
    ::_exit(onCaller == 6 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
