#include "SharedBytes.h"

#include <memory>

const std::string& SharedBytes::EmptyBytes() {
  static const std::string empty;
  return empty;
}

std::string& SharedBytes::Mutable() {
  if (rep_ == nullptr) {
    rep_ = std::make_unique<Rep>(std::string_view()).release();
  } else if (IsShared()) {
    auto own = std::make_unique<Rep>(rep_->bytes);
    Release();
    rep_ = own.release();
  }
  return rep_->bytes;
}

void SharedBytes::Assign(std::string_view bytes) {
  if (bytes.empty()) {
    Clear();
  } else if (rep_ != nullptr && !IsShared()) {
    rep_->bytes.assign(bytes.data(), bytes.size());
  } else {
    auto own = std::make_unique<Rep>(bytes);
    Release();
    rep_ = own.release();
  }
}

// The last reference deletes the bytes; the ownership taken at their making
// ends here.
void SharedBytes::Release() noexcept {
  if (rep_ != nullptr && rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    const std::unique_ptr<Rep> last(rep_);
  }
}
