#include "CStringArrayEx.h"

#include "Comparison.h"

int CStringArrayEx::Compare(const CStringArrayEx& other) const {
  if (empty() || other.empty()) return CompareInt(int(empty()), int(other.empty()));
  return Join().CompareEmptyLast(other.Join());
}

bool CStringArrayEx::MatchAny(int op, const CStr& text) const {
  for (const CStr& element : *this) {
    if (element.Match(op, text)) return true;
  }
  return false;
}

CStr CStringArrayEx::Join() const {
  CStr joined;
  for (std::size_t i = 0; i < size(); ++i) {
    if (i > 0) joined += ", ";
    joined += (*this)[i];
  }
  return joined;
}
