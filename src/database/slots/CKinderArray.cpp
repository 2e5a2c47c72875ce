#include "database/slots/CKinderArray.h"

#include "database/slots/SlotQueries.h"

#include <algorithm>

namespace {

bool PassesMode(const CKinder& child, int mode) {
  switch (mode) {
    case CKinderArray::kOhneKundenNr:
      return child.GetKindKundenNr() == 0;
    case CKinderArray::kMitKundenNr:
      return child.GetKindKundenNr() != 0;
    default:
      return true;
  }
}

}  // namespace

CKinderArray::CKinderArray() : CRecordSlot<CKinder>(CSortKeys(1, 11, 12, 1, 1, 1)) {}

CKinder CKinderArray::CopyRecordAt(int index) const {
  return ::CopyRecordAt(Block(), GetCount(), index);
}

int CKinderArray::CountByOwnKundenNr(int kundenNr) const {
  return CountRecordsIf(
      *this, [kundenNr](const CKinder& child) { return child.GetKindKundenNr() == kundenNr; });
}

std::vector<int> CKinderArray::GetOwnNumbers() const {
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) numbers.push_back(At(i).GetKindKundenNr());
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool CKinderArray::IsFreeOwnNumber(int kundenNr, const std::vector<int>& ownNumbers) {
  return !std::binary_search(ownNumbers.begin(), ownNumbers.end(), kundenNr);
}

int CKinderArray::CountFiltered(int mode, int kundenMask) const {
  return CountRecordsIf(*this, [mode, kundenMask](const CKinder& child) {
    return (child.GetKundenStatus() & kundenMask) != 0 && PassesMode(child, mode);
  });
}

bool CKinderArray::RenumberOwnNumber(int oldNr, int newNr) {
  if (oldNr == 0) return false;
  bool changed = false;
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetKindKundenNr() != oldNr) continue;
    At(i).SetKindKundenNr(newNr);
    changed = true;
  }
  return changed;
}
