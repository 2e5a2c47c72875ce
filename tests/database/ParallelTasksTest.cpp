#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "database/threads/ParallelTasks.h"

TEST(ParallelTasksTest, RunsEveryTaskOnceAndEachStageAfterTheOneBefore) {
  const std::vector<int> counts = {5, 0, 200, 3};
  std::vector<std::vector<std::atomic<int>>> runs;
  for (int count : counts) runs.emplace_back(static_cast<std::size_t>(count));
  std::atomic<bool> inOrder{true};
  const bool passed = ParallelTasks::AllPass(counts, [&](int stage, int index) {
    // Every task of the stages before has ended.
    for (int before = 0; before < stage; ++before) {
      for (const std::atomic<int>& run : runs[static_cast<std::size_t>(before)]) {
        if (run.load() != 1) inOrder = false;
      }
    }
    ++runs[static_cast<std::size_t>(stage)][static_cast<std::size_t>(index)];
    return true;
  });
  EXPECT_TRUE(passed);
  EXPECT_TRUE(inOrder);
  for (const auto& stage : runs) {
    for (const std::atomic<int>& run : stage) EXPECT_EQ(run.load(), 1);
  }
  EXPECT_TRUE(ParallelTasks::AllPass({}, [](int, int) { return false; }));
}

TEST(ParallelTasksTest, OneFailingTaskFailsTheRunAndLaterStagesDoNotStart) {
  for (int failing : {0, 57, 99}) {
    SCOPED_TRACE(failing);
    std::atomic<int> laterStage{0};
    const bool passed = ParallelTasks::AllPass({100, 10}, [&](int stage, int index) {
      if (stage == 1) ++laterStage;
      return !(stage == 0 && index == failing);
    });
    EXPECT_FALSE(passed);
    EXPECT_EQ(laterStage.load(), 0);
  }
}

TEST(ParallelTasksTest, AnExceptionOfATaskReachesTheCaller) {
  const auto run = [] {
    return ParallelTasks::AllPass({50}, [](int, int index) {
      if (index == 31) throw std::runtime_error("task 31");
      return true;
    });
  };
  EXPECT_THROW(run(), std::runtime_error);
}
