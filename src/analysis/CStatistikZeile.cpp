#include "CStatistikZeile.h"

CStr CStatistikZeile::GetFieldText(int field) const {
  if (field < 1 || static_cast<std::size_t>(field) > texts_.size()) return CStr();
  return texts_[static_cast<std::size_t>(field - 1)];
}

int CStatistikZeile::CompareField(const CStatistikZeile& other, int /*field*/) const {
  return (order_ > other.order_) - (order_ < other.order_);
}

bool CStatistikZeile::IsEqual(const CStatistikZeile& other) const {
  return order_ == other.order_ && texts_ == other.texts_;
}
