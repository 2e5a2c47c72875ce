#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads the whole-database passes share. They are started when a pass
// first asks for them and then wait for the next pass, so a pass pays for a
// thread only once per process instead of once per part.
//
// A run hands out the indexes of its jobs one by one: the calling thread
// takes index 0; the others go to free workers, and to the calling thread
// when every worker is busy, so a run never waits for a job nobody will
// start. A job may itself run further jobs
// through the pool (the calling thread of the inner run is then a worker or
// the outer caller); it cannot wait for ever, because every job it waits for
// is already running on some thread.
class WorkerPool {
 public:
  // The most workers the pool starts, beside the calling threads.
  static constexpr int kMaxWorkers = 7;

  using Job = std::function<void(std::size_t index)>;

  // The one pool of the process.
  static WorkerPool& Shared();

  // The threads the machine runs at once (at least 1), asked of the system
  // once per process: the question reads a system file each time.
  static unsigned MachineThreads();

  // Calls job(0) .. job(count - 1), job(0) on the calling thread and the
  // others on up to count - 1 workers and the calling thread, and returns
  // when all have returned. A job that throws has its exception thrown again
  // here once every job has returned (the first one caught). In a child
  // process made by fork, whose threads the pool does not have, every job
  // runs on the calling thread.
  void Run(std::size_t count, const Job& job);

  WorkerPool() = default;
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

 private:
  struct Batch;

  // Starts workers until there are as many as wanted (at most kMaxWorkers);
  // fewer when the system refuses one. Called with the mutex held.
  void StartWorkers(std::size_t wanted);
  void WorkerLoop();
  // The next index of the batch at the head of the queue; the batch leaves
  // the queue with its last index. Called with the mutex held.
  std::size_t TakeIndex(Batch& batch);
  // Runs job(index) of the batch, keeping its first exception.
  static void RunJob(Batch& batch, std::size_t index);
  void RunSerially(std::size_t count, const Job& job);

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable jobTaken_;
  std::condition_variable jobEnded_;
  std::deque<Batch*> queue_;
  std::vector<std::thread> workers_;
  std::size_t busy_ = 0;  // workers running a job
  std::atomic<int> ownerProcess_{0};  // the process that started the workers
  bool stopping_ = false;
};
