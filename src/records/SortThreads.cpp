#include "SortThreads.h"

#include <utility>

namespace {

thread_local SortThreads* current = nullptr;

}  // namespace

SortThreads::SortThreads(Runner runner) : runner_(std::move(runner)), outer_(current) {
  current = this;
}

SortThreads::~SortThreads() { current = outer_; }

bool SortThreads::Shared() { return current != nullptr && current->runner_ != nullptr; }

void SortThreads::Run(std::size_t count, const Part& part) {
  if (Shared()) {
    current->runner_(count, part);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) part(i);
}
