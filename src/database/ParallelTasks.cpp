#include "ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

int ThreadCount(int count) {
  const int hardware = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(std::min(hardware, count), 1, ParallelTasks::kMaxThreads);
}

}  // namespace

bool ParallelTasks::AllPass(int count, const std::function<bool(int)>& task) {
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::mutex errorMutex;
  std::exception_ptr error;

  const auto work = [&] {
    try {
      for (int i = next++; i < count && !failed.load(); i = next++) {
        if (!task(i)) failed.store(true);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(errorMutex);
      if (!error) error = std::current_exception();
      failed.store(true);
    }
  };

  {
    std::vector<std::jthread> workers;
    const int threads = ThreadCount(count);
    workers.reserve(static_cast<std::size_t>(threads - 1));
    try {
      for (int t = 1; t < threads; ++t) workers.emplace_back(work);
    } catch (const std::system_error&) {
      // No further thread to be had: the threads there are do all the tasks.
    }
    work();
  }  // the workers are joined here
  if (error) std::rethrow_exception(error);
  return !failed.load();
}
