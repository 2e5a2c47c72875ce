#include "TextCopies.h"

#include <utility>

TextCopies::TextCopies(TextCopies&& other) noexcept
    : source_(std::exchange(other.source_, nullptr)), left_(std::exchange(other.left_, 0)) {}

CStr TextCopies::Copy(const CStr& source) {
  if (&source != source_) {
    GiveBack();
    source_ = &source;
  }
  if (left_ == 0) {
    source.text_.RetainMany(kBlock);
    left_ = kBlock;
  }
  --left_;
  CStr copy;
  copy.text_ = SharedBytes::FromRetained(source.text_);
  return copy;
}

void TextCopies::GiveBack() noexcept {
  if (left_ > 0) source_->text_.ReleaseMany(left_);
  left_ = 0;
}
