#include "CPresentedGroupRow.h"

#include "records/CTermin.h"
#include "records/FieldValues.h"
#include "ui/AppointmentStatusImages.h"

namespace {

constexpr int kDateColumn = 1;

}  // namespace

CStr CPresentedGroupRow::GetFieldText(int column) const {
  if (column != kDateColumn) return row_.GetFieldText(column);
  return Presented() ? row_.GetDatum().Format("%d.%m.%Y") : CStr("Kein");
}

int CPresentedGroupRow::ImageIndex() const {
  const int index = Presented() ? FlagToIndex(row_.GetStatus(), CTermin::kStatusCount) : -1;
  return index < 0 ? kNeverPresentedImage : index;
}
