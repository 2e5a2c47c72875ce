#pragma once

#include <functional>

// Runs numbered tasks that only read shared data on worker threads and the
// calling thread together. The answer depends only on the tasks' results,
// never on which thread ran what or in which order.
class ParallelTasks {
 public:
  // The most threads a run uses, the calling thread included.
  static constexpr int kMaxThreads = 8;

  // Whether task(0) .. task(count - 1) all return true. Once one returned
  // false the remaining tasks are not started. An exception thrown by a task
  // is thrown again on the calling thread after every thread has ended.
  static bool AllPass(int count, const std::function<bool(int)>& task);
};
