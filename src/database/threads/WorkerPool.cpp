#include "database/threads/WorkerPool.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <system_error>

struct WorkerPool::Batch {
  const Job* job = nullptr;
  std::size_t count = 0;
  std::size_t next = 1;     // index 0 is the calling thread's
  std::size_t running = 0;  // jobs taken by workers and not yet returned
  std::exception_ptr error;
  std::mutex errorMutex;
};

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  return pool;
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  workAvailable_.notify_all();
  for (std::thread& worker : workers_) {
    if (worker.joinable() && ownerProcess_.load() == ::getpid()) worker.join();
    if (worker.joinable()) worker.detach();
  }
}

void WorkerPool::Run(std::size_t count, const Job& job) {
  if (count == 0) return;
  const int owner = ownerProcess_.load();
  if (count == 1 || (owner != 0 && owner != ::getpid())) {
    RunSerially(count, job);
    return;
  }
  Batch batch;
  batch.job = &job;
  batch.count = count;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    StartWorkers(count - 1);
    queue_.push_back(&batch);
  }
  workAvailable_.notify_all();
  RunJob(batch, 0);
  std::unique_lock<std::mutex> lock(mutex_);
  while (batch.next < batch.count) {
    // A free worker takes the next index itself; the calling thread helps
    // only when every worker is busy.
    if (busy_ < workers_.size()) {
      jobTaken_.wait(lock);
      continue;
    }
    const std::size_t index = TakeIndex(batch);
    lock.unlock();
    RunJob(batch, index);
    lock.lock();
  }
  jobEnded_.wait(lock, [&batch] { return batch.running == 0; });
  lock.unlock();
  if (batch.error) std::rethrow_exception(batch.error);
}

void WorkerPool::RunSerially(std::size_t count, const Job& job) {
  Batch batch;
  batch.job = &job;
  batch.count = count;
  for (std::size_t i = 0; i < count; ++i) RunJob(batch, i);
  if (batch.error) std::rethrow_exception(batch.error);
}

unsigned WorkerPool::MachineThreads() {
  static const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
  return threads;
}

void WorkerPool::StartWorkers(std::size_t wanted) {
  if (ownerProcess_.load() == 0) ownerProcess_.store(::getpid());
  const std::size_t hardware = MachineThreads();
  const std::size_t most = std::min<std::size_t>(kMaxWorkers, hardware - 1);
  wanted = std::min(wanted, most);
  while (workers_.size() < wanted) {
    try {
      workers_.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
      return;  // no further thread to be had: the calling threads do the rest
    }
  }
}

std::size_t WorkerPool::TakeIndex(Batch& batch) {
  const std::size_t index = batch.next++;
  if (batch.next == batch.count) std::erase(queue_, &batch);
  return index;
}

void WorkerPool::RunJob(Batch& batch, std::size_t index) {
  try {
    (*batch.job)(index);
  } catch (...) {
    const std::lock_guard<std::mutex> lock(batch.errorMutex);
    if (!batch.error) batch.error = std::current_exception();
  }
}

void WorkerPool::WorkerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Batch& batch = *queue_.front();
    const std::size_t index = TakeIndex(batch);
    ++batch.running;
    ++busy_;
    jobTaken_.notify_all();
    lock.unlock();
    RunJob(batch, index);
    lock.lock();
    --busy_;
    if (--batch.running == 0 && batch.next == batch.count) jobEnded_.notify_all();
  }
}
