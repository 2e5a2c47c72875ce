#pragma once

#include <cstddef>
#include <functional>

// The threads a large sort may share its work with. While a SortThreads
// lives, the sorts of the thread that made it run the parts they give Run
// through its runner, side by side; on other threads, and on this one once
// it is gone, the parts run in turn. The parts must touch disjoint rows.
class SortThreads {
 public:
  using Part = std::function<void(std::size_t)>;
  // Runs part(0) .. part(count - 1) and returns when all are done.
  using Runner = std::function<void(std::size_t count, const Part& part)>;

  explicit SortThreads(Runner runner);
  ~SortThreads();
  SortThreads(const SortThreads&) = delete;
  SortThreads& operator=(const SortThreads&) = delete;

  // Whether the sorts of the calling thread may share their work.
  static bool Shared();
  // Runs part(0) .. part(count - 1): side by side where they may be shared.
  static void Run(std::size_t count, const Part& part);

 private:
  Runner runner_;
  SortThreads* outer_;
};
