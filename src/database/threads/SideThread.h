#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// One thread, kept for the life of the process, for work that runs beside
// the calling thread again and again in the same shape, such as reading the
// smaller files beside the largest at each load. Being always the same
// thread, it takes its memory from the same allocator arena each time, so
// what an earlier run freed there is used again instead of fresh pages
// (a worker of the shared pool may be any of its threads).
class SideThread {
 public:
  // The one side thread of the process.
  static SideThread& Shared();

  // Calls beside() on the side thread and here() on the calling thread and
  // returns when both have returned. An exception of either is thrown again
  // here once both have returned (here's first). One run at a time: a run
  // asked for while another runs, a run asked for on the side thread itself,
  // a run in a child process made by fork (which has none of the parent's
  // threads) and a run when the system gives no thread call both on the
  // calling thread, here() first.
  void Run(const std::function<void()>& here, const std::function<void()>& beside);

  SideThread() = default;
  ~SideThread();
  SideThread(const SideThread&) = delete;
  SideThread& operator=(const SideThread&) = delete;

 private:
  // Whether the thread runs (started now when it is not yet).
  bool Started();
  void Loop();

  std::mutex runMutex_;  // held by the run in progress
  std::mutex mutex_;     // guards what follows
  std::condition_variable changed_;
  std::thread thread_;
  std::atomic<int> ownerProcess_{0};  // the process that started the thread
  const std::function<void()>* job_ = nullptr;  // the side's job while it is to run
  std::exception_ptr error_;
  bool done_ = false;
  bool stopping_ = false;
};
