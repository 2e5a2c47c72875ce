#include "database/threads/SideThread.h"

#include <unistd.h>

#include <system_error>

#include "database/threads/ParallelChunks.h"

SideThread& SideThread::Shared() {
  static SideThread side;
  return side;
}

SideThread::~SideThread() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable() && ownerProcess_.load() == ::getpid()) thread_.join();
  if (thread_.joinable()) thread_.detach();
}

void SideThread::Run(const std::function<void()>& here, const std::function<void()>& beside) {
  std::unique_lock<std::mutex> run(runMutex_, std::try_to_lock);
  if (!run.owns_lock() || !Started()) {
    parallel_chunks::RunSideBySide(false, here, beside);  // here() first, on this thread
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    job_ = &beside;
    error_ = nullptr;
    done_ = false;
  }
  changed_.notify_all();
  std::exception_ptr hereError;
  try {
    here();
  } catch (...) {
    hereError = std::current_exception();
  }
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return done_; });
  if (hereError) std::rethrow_exception(hereError);
  if (error_) std::rethrow_exception(error_);
}

bool SideThread::Started() {
  const int owner = ownerProcess_.load();
  if (owner != 0) return owner == ::getpid();
  try {
    thread_ = std::thread([this] { Loop(); });
  } catch (const std::system_error&) {
    return false;
  }
  ownerProcess_.store(::getpid());
  return true;
}

void SideThread::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || job_ != nullptr; });
    if (stopping_) return;
    const std::function<void()>& job = *job_;
    lock.unlock();
    std::exception_ptr error;
    try {
      job();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    job_ = nullptr;
    error_ = error;
    done_ = true;
    changed_.notify_all();
  }
}
