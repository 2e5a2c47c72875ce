#include "database/threads/ParallelTasks.h"

#include "database/threads/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// The tasks of one stage: the next to hand out and how many have ended.
struct Stage {
  int count = 0;
  std::atomic<int> next{0};
  std::atomic<int> ended{0};
};

int ThreadCount(const std::vector<int>& taskCounts) {
  const int most = *std::max_element(taskCounts.begin(), taskCounts.end());
  const int hardware = static_cast<int>(WorkerPool::MachineThreads());
  return std::clamp(std::min(hardware, most), 1, ParallelTasks::kMaxThreads);
}

// What the threads of a run share.
class Run {
 public:
  Run(const std::vector<int>& taskCounts, const ParallelTasks::Task& task)
      : stages_(taskCounts.size()), task_(task) {
    for (std::size_t s = 0; s < stages_.size(); ++s) stages_[s].count = std::max(taskCounts[s], 0);
  }

  // Takes tasks stage by stage. Every index handed out counts as ended,
  // run or left out, so each stage's count is reached and no thread waits
  // for ever.
  void Work() {
    for (std::size_t s = 0; s < stages_.size(); ++s) {
      Stage& stage = stages_[s];
      for (int i = stage.next++; i < stage.count; i = stage.next++) {
        if (!failed_.load()) RunTask(static_cast<int>(s), i);
        if (++stage.ended == stage.count) stage.ended.notify_all();
      }
      for (int ended = stage.ended.load(); ended < stage.count; ended = stage.ended.load()) {
        stage.ended.wait(ended);
      }
    }
  }

  bool Passed() const {
    if (error_) std::rethrow_exception(error_);
    return !failed_.load();
  }

 private:
  void RunTask(int stage, int index) {
    try {
      if (!task_(stage, index)) failed_.store(true);
    } catch (...) {
      const std::lock_guard<std::mutex> lock(errorMutex_);
      if (!error_) error_ = std::current_exception();
      failed_.store(true);
    }
  }

  std::vector<Stage> stages_;
  const ParallelTasks::Task& task_;
  std::atomic<bool> failed_{false};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

}  // namespace

bool ParallelTasks::AllPass(const std::vector<int>& taskCounts, const Task& task) {
  if (taskCounts.empty()) return true;
  Run run(taskCounts, task);
  WorkerPool::Shared().Run(static_cast<std::size_t>(ThreadCount(taskCounts)),
                           [&run](std::size_t) { run.Work(); });
  return run.Passed();
}
