#include "CShortArray.h"

#include <cstdint>

#include "CArchive.h"
#include "text/Comparison.h"
#include "Rounding.h"

static_assert(sizeof(short) == sizeof(std::int16_t));

void CShortArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    if (size() > INT32_MAX) throw CArchiveException(CArchiveException::Reason::kDamaged);
    ar.Write(static_cast<std::int32_t>(size()));
    for (short value : *this) ar.Write(static_cast<std::int16_t>(value));
    return;
  }
  RemoveAll();
  const std::int32_t count = ar.Read<std::int32_t>();
  ar.CheckCount(count, sizeof(std::int16_t));
  reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) push_back(ar.Read<std::int16_t>());
}

int CShortArray::Compare(const CShortArray& other) const {
  if (empty() || other.empty()) return CompareInt(int(empty()), int(other.empty()));
  const int common = MinInt(GetSize(), other.GetSize());
  for (int i = 0; i < common; ++i) {
    const int c = CompareShort((*this)[i], other[i]);
    if (c != 0) return c;
  }
  return CompareInt(GetSize(), other.GetSize());
}

bool CShortArray::MatchAny(int op, const CStr& text) const {
  const int number = TextToInt(text.Bytes());
  for (short value : *this) {
    if (MatchInt(value, op, number)) return true;
  }
  return false;
}

CStr CShortArray::Join() const {
  CStr joined;
  for (std::size_t i = 0; i < size(); ++i) {
    if (i > 0) joined += ", ";
    joined += CStr::CStr_FromInt((*this)[i], "%d");
  }
  return joined;
}
