#include "TextCopies.h"

#include <utility>

TextCopies::TextCopies(TextCopies&& other) noexcept
    : held_(std::move(other.held_)), left_(std::exchange(other.left_, 0)) {}

CStr TextCopies::Copy(const CStr& source) {
  if (!Holds(source)) {
    GiveBack();
    source.text_.RetainMany(kBlock);
    held_ = SharedBytes::FromRetained(source.text_);
    left_ = kBlock - 1;
  }
  if (left_ == 0) {
    held_.RetainMany(kBlock);
    left_ = kBlock;
  }
  --left_;
  CStr copy;
  copy.text_ = SharedBytes::FromRetained(held_);
  return copy;
}

void TextCopies::GiveBack() noexcept {
  if (left_ > 0) held_.ReleaseMany(left_);
  left_ = 0;
  held_ = SharedBytes();
}
