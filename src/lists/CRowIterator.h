#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

// Reads the rows of a row buffer in order through its operator[]: a
// random-access iterator over a buffer that hands out its rows by reference
// without holding them side by side (a view of records, the purchase rows).
template <typename Rows>
class CRowIterator {
 public:
  using iterator_concept = std::random_access_iterator_tag;
  using iterator_category = std::random_access_iterator_tag;
  using value_type = typename Rows::value_type;
  using difference_type = std::ptrdiff_t;
  using pointer = const value_type*;
  using reference = const value_type&;

  CRowIterator() = default;
  CRowIterator(const Rows* rows, difference_type row) : rows_(rows), row_(row) {}

  reference operator*() const { return (*rows_)[static_cast<std::size_t>(row_)]; }
  pointer operator->() const { return &**this; }
  reference operator[](difference_type n) const { return *(*this + n); }

  CRowIterator& operator++() { return *this += 1; }
  CRowIterator operator++(int) { return std::exchange(*this, *this + 1); }
  CRowIterator& operator--() { return *this -= 1; }
  CRowIterator operator--(int) { return std::exchange(*this, *this - 1); }
  CRowIterator& operator+=(difference_type n) {
    row_ += n;
    return *this;
  }
  CRowIterator& operator-=(difference_type n) { return *this += -n; }
  friend CRowIterator operator+(CRowIterator it, difference_type n) { return it += n; }
  friend CRowIterator operator+(difference_type n, CRowIterator it) { return it += n; }
  friend CRowIterator operator-(CRowIterator it, difference_type n) { return it -= n; }
  friend difference_type operator-(const CRowIterator& a, const CRowIterator& b) {
    return a.row_ - b.row_;
  }
  friend bool operator==(const CRowIterator& a, const CRowIterator& b) { return a.row_ == b.row_; }
  friend auto operator<=>(const CRowIterator& a, const CRowIterator& b) { return a.row_ <=> b.row_; }

 private:
  const Rows* rows_ = nullptr;
  difference_type row_ = 0;
};
