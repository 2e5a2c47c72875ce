#pragma once

#include <cstdint>

#include "CStr.h"

// Many copies of texts made on one thread while other threads copy the same
// texts: the references are taken from a text's count in blocks, so that the
// count every thread writes is touched once a block instead of once a copy.
// A text must stay as it is while copies of it are made; what is left of a
// block goes back when the copies turn to another text and at their end.
class TextCopies {
 public:
  TextCopies() = default;
  TextCopies(const TextCopies&) = delete;
  TextCopies& operator=(const TextCopies&) = delete;
  TextCopies(TextCopies&& other) noexcept;
  TextCopies& operator=(TextCopies&&) = delete;
  ~TextCopies() { GiveBack(); }

  // A copy of the source, sharing its bytes.
  CStr Copy(const CStr& source);

 private:
  static constexpr std::uint32_t kBlock = 64;

  void GiveBack() noexcept;

  const CStr* source_ = nullptr;
  std::uint32_t left_ = 0;  // references taken from the source's count, not handed out
};
