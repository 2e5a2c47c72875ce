#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Which keys of a slot a binary search by key finds, in constant time. Over
// keys in ascending order a binary search finds exactly the keys the slot
// holds, so a bitmap over the span of the keys answers the same. Keys out of
// order, or spread too wide for a small bitmap, get no presence: the caller
// then asks the slot's own search.
class KeyPresence {
 public:
  // The widest span of keys a bitmap is made for (bits).
  static constexpr std::int64_t kMaxSpan = std::int64_t{1} << 22;

  // The presence of the keys as the slot holds them, in slot order; none when
  // they are not ascending or span more than kMaxSpan values.
  static std::optional<KeyPresence> FromSlotOrder(const std::vector<int>& keys);

  bool Contains(int key) const {
    const std::int64_t at = std::int64_t{key} - low_;
    if (at < 0 || at >= static_cast<std::int64_t>(bits_.size()) * 64) return false;
    const auto index = static_cast<std::size_t>(at);
    return (bits_[index / 64] >> (index % 64) & 1u) != 0;
  }

 private:
  KeyPresence() = default;

  std::int64_t low_ = 0;
  std::vector<std::uint64_t> bits_;
};
