#include "TextPool.h"

#include <utility>

namespace {

constexpr std::size_t kFirstSize = 1024;

// FNV-1a: quick on the short texts the pool takes.
std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

CStr TextPool::Take(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxLength) return CStr::FromBytes(bytes);
  if (2 * (used_ + 1) > table_.size()) Grow();
  const std::uint64_t hash = HashOf(bytes) | kTaken;
  const std::size_t place = PlaceOf(bytes, hash);
  if (hashes_[place] == kFree) {
    table_[place] = CStr::FromBytes(bytes);
    hashes_[place] = hash;
    ++used_;
  }
  return table_[place];
}

// The place that holds the bytes, or the free place where they would go. The
// hashes alone tell a free place, so a probe reads a text only when its hash
// is the one sought.
std::size_t TextPool::PlaceOf(std::string_view bytes, std::uint64_t hash) const {
  for (std::size_t place = hash & mask_;; place = (place + 1) & mask_) {
    if (hashes_[place] == kFree) return place;
    if (hashes_[place] == hash && table_[place].Bytes() == bytes) return place;
  }
}

void TextPool::Grow() {
  const std::size_t size = table_.empty() ? kFirstSize : 2 * table_.size();
  std::vector<CStr> texts = std::exchange(table_, std::vector<CStr>(size));
  std::vector<std::uint64_t> hashes = std::exchange(hashes_, std::vector<std::uint64_t>(size));
  mask_ = size - 1;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (hashes[i] == kFree) continue;
    const std::size_t place = PlaceOf(texts[i].Bytes(), hashes[i]);
    table_[place] = std::move(texts[i]);
    hashes_[place] = hashes[i];
  }
}
