#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "CStr.h"

// Equal texts as one: each text given out shares the bytes of the first equal
// one taken in, so a file's many equal order numbers, places and names take
// memory once. Texts longer than kMaxLength are rarely repeated and are
// given out as texts of their own.
class TextPool {
 public:
  static constexpr std::size_t kMaxLength = 64;

  CStr Take(std::string_view bytes);

 private:
  // The keys look at the bytes of the texts they map to, which stay put as
  // long as the pool holds the texts.
  std::unordered_map<std::string_view, CStr> texts_;
};
