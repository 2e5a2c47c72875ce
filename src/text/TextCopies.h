#pragma once

#include <cstdint>

#include "CStr.h"

// Many copies of texts made on one thread while other threads copy the same
// texts: the references are taken from a text's count in blocks, so that the
// count every thread writes is touched once a block instead of once a copy.
// A text must stay as it is while copies of it are made; what is left of a
// block goes back when the copies turn to other bytes and at their end. The
// block is held by the bytes, not by the source text object, which may go or
// be reused for other bytes before then.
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
  bool Holds(const CStr& source) const { return &source.text_.Get() == &held_.Get(); }

  SharedBytes held_;        // one reference of the block, to the bytes being copied
  std::uint32_t left_ = 0;  // further references taken from their count, not handed out
};
