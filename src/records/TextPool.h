#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/CStr.h"

// Equal texts as one: each text given out shares the bytes of the first equal
// one taken in, so a file's many equal order numbers, places and names take
// memory once. Texts longer than kMaxLength are rarely repeated and are
// given out as texts of their own.
class TextPool {
 public:
  static constexpr std::size_t kMaxLength = 64;

  CStr Take(std::string_view bytes);

 private:
  // An open table, at most half full, of the texts taken in; an empty text
  // marks a free place.
  std::size_t PlaceOf(std::string_view bytes, std::uint64_t hash) const;
  void Grow();

  // A text's hash has its lowest bit set; a free place's hash is 0.
  static constexpr std::uint64_t kFree = 0;
  static constexpr std::uint64_t kTaken = 1;

  std::vector<CStr> table_;
  std::vector<std::uint64_t> hashes_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};
