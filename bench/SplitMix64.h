#pragma once

#include <cstdint>
#include <vector>

// A small pseudo-random generator whose output depends only on its seed, on
// every platform and standard library: the generated data of a seed is the
// same everywhere. Draws use integer arithmetic only.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return Mix(state_);
  }
  // 0 .. n-1; 0 for n < 1.
  int Below(int n) {
    if (n < 1) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
  }
  // lo .. hi, both included.
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // True in percent out of 100 draws.
  bool Percent(int percent) { return Below(100) < percent; }

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

  // The finalising step of the generator, also a good hash of a 64-bit value.
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};
