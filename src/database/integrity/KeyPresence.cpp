#include "database/integrity/KeyPresence.h"

#include <algorithm>

std::optional<KeyPresence> KeyPresence::FromSlotOrder(const std::vector<int>& keys) {
  KeyPresence presence;
  if (keys.empty()) return presence;
  if (!std::is_sorted(keys.begin(), keys.end())) return std::nullopt;
  presence.low_ = keys.front();
  const std::int64_t span = std::int64_t{keys.back()} - presence.low_ + 1;
  if (span > kMaxSpan) return std::nullopt;
  presence.bits_.assign(static_cast<std::size_t>((span + 63) / 64), 0);
  for (const int key : keys) {
    const auto index = static_cast<std::size_t>(std::int64_t{key} - presence.low_);
    presence.bits_[index / 64] |= std::uint64_t{1} << (index % 64);
  }
  return presence;
}
