#include "PackedKeyLayout.h"

#include <algorithm>
#include <bit>

namespace {

// Appends the lowest bits of value below the number (bits <= 64, value < 2^bits).
void Append(PackedKeyLayout::Packed& number, int bits, std::uint64_t value) {
  if (bits == 0) return;
  if (bits == 64) {
    number.high = number.low;
    number.low = value;
    return;
  }
  number.high = (number.high << bits) | (number.low >> (64 - bits));
  number.low = (number.low << bits) | value;
}

}  // namespace

void PackedKeyLayout::Add(const Codes& codes) {
  for (int k = 0; k < kKeys; ++k) {
    KeyRange& key = keys_[static_cast<std::size_t>(k)];
    const std::uint64_t code = codes[static_cast<std::size_t>(k)];
    if (!any_) key.first = code;
    key.least = std::min(key.least, code);
    key.most = std::max(key.most, code);
    key.differs |= code ^ key.first;
  }
  any_ = true;
}

// Codes that agree in their lowest s bits differ from the least code by a
// multiple of 2^s, so dropping those bits keeps their order.
bool PackedKeyLayout::Fix(std::uint32_t maxIndex) {
  indexBits_ = std::bit_width(maxIndex);
  bits_ = indexBits_;
  for (KeyRange& key : keys_) {
    if (!any_ || key.differs == 0) {
      key.shift = 0;
      key.width = 0;
      continue;
    }
    key.shift = std::countr_zero(key.differs);
    key.width = std::bit_width((key.most - key.least) >> key.shift);
    bits_ += key.width;
  }
  indexMask_ = indexBits_ == 0 ? 0 : (~std::uint64_t{0} >> (64 - indexBits_));
  return bits_ <= 128;
}

PackedKeyLayout::Packed PackedKeyLayout::Pack(const Codes& codes, std::uint32_t index) const {
  Packed number;
  for (int k = 0; k < kKeys; ++k) {
    const KeyRange& key = keys_[static_cast<std::size_t>(k)];
    if (key.width == 0) continue;
    Append(number, key.width, (codes[static_cast<std::size_t>(k)] - key.least) >> key.shift);
  }
  Append(number, indexBits_, index);
  return number;
}
