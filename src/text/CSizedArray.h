#pragma once

#include <vector>

// A growable array of values; the growth step of the stored format is kept
// only as a hint for reservations.
template <typename T>
class CSizedArray : public std::vector<T> {
 public:
  CSizedArray() = default;
  CSizedArray(int initialSize, int growBy) : std::vector<T>(initialSize > 0 ? initialSize : 0) {
    (void)growBy;
  }
  CSizedArray(const CSizedArray& source) : std::vector<T>() { CopyFrom(source); }
  CSizedArray& operator=(const CSizedArray& source) {
    CopyFrom(source);
    return *this;
  }
  CSizedArray(CSizedArray&&) noexcept = default;
  CSizedArray& operator=(CSizedArray&&) noexcept = default;

  void CopyFrom(const CSizedArray& source) {
    if (this == &source) return;
    this->assign(source.begin(), source.end());
  }
  int GetSize() const { return static_cast<int>(this->size()); }
  void Add(const T& value) { this->push_back(value); }
  void RemoveAll() { this->clear(); }
};
