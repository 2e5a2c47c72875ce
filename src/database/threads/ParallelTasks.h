#pragma once

#include <functional>
#include <vector>

// Runs numbered tasks in stages on worker threads and the calling thread
// together: the tasks of a stage start only after every task of the stages
// before it has ended. Tasks of one stage may run at the same time, so each
// writes only what no other task of its stage touches. The answer depends
// only on the tasks' results, never on which thread ran what or in which
// order.
class ParallelTasks {
 public:
  // The most threads a run uses, the calling thread included.
  static constexpr int kMaxThreads = 8;

  using Task = std::function<bool(int stage, int index)>;

  // Whether task(s, 0) .. task(s, taskCounts[s] - 1) of every stage s all
  // return true. Once one returned false the tasks not yet started are left
  // out. An exception thrown by a task is thrown again on the calling thread
  // after every thread has ended.
  static bool AllPass(const std::vector<int>& taskCounts, const Task& task);
};
