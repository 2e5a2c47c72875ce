#pragma once

#include "text/CStr.h"
#include "records/CTerminCardRow.h"

// A row of the appointment card's list of presented product groups: the
// group's presentations as the database gives them, shown with the day of
// the last presentation ("%d.%m.%Y", "Kein" for a group never presented)
// and the picture of that appointment's status.
class CPresentedGroupRow {
 public:
  CPresentedGroupRow() = default;
  explicit CPresentedGroupRow(const CTerminCardRow& row) : row_(row) {}

  const CTerminCardRow& Row() const { return row_; }

  int CompareField(const CPresentedGroupRow& other, int column) const {
    return row_.CompareField(other.row_, column);
  }
  CStr GetFieldText(int column) const;
  // The index of the status picture (AppointmentStatusImage).
  int ImageIndex() const;

 private:
  bool Presented() const { return row_.GetDatum().IsValid(); }

  CTerminCardRow row_;
};
