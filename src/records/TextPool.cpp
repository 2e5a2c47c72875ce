#include "TextPool.h"

CStr TextPool::Take(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxLength) return CStr::FromBytes(bytes);
  const auto found = texts_.find(bytes);
  if (found != texts_.end()) return found->second;
  CStr text = CStr::FromBytes(bytes);
  texts_.emplace(std::string_view(text.Bytes()), text);
  return text;
}
