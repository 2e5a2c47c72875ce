#include "CIndikatorZeile.h"

CStr CIndikatorZeile::GetFieldText(int field) const {
  if (field < 1 || static_cast<std::size_t>(field) > texts_.size()) return CStr();
  return texts_[static_cast<std::size_t>(field - 1)];
}

int CIndikatorZeile::CompareField(const CIndikatorZeile& other, int /*field*/) const {
  return (order_ > other.order_) - (order_ < other.order_);
}

bool CIndikatorZeile::IsEqual(const CIndikatorZeile& other) const {
  return order_ == other.order_ && texts_ == other.texts_;
}
