#pragma once

#include <array>
#include <vector>

#include "records/CDateWindow.h"
#include "records/CKunde.h"
#include "text/CStr.h"

// One row of a customer's key-figure table: the two observation periods,
// their difference and the increase, each with the turnover, the mean
// monthly turnover, the appointments, the appointment turnover, its mean
// and the reorder share. The rows keep their order: sorting leaves them
// where they are.
//
// Fields: 1 the row title, 2 to 7 the six figures with their units.
class CKennzahlZeile {
 public:
  static constexpr int kRowCount = 4;
  static constexpr int kFigureCount = 6;

  // The four rows of the customer under the titles of the two periods.
  static std::vector<CKennzahlZeile> RowsOf(const CKunde& kunde, const CDateWindow& bzr1,
                                            const CDateWindow& bzr2);
  // "BRZ1: " or "BZR2: " and the period "<from> bis <to>" ("%d.%m.%y"),
  // nothing after the prefix for a period that is not valid; "Differenz",
  // "Steigerung" for rows 2 and 3.
  static CStr TitleOf(int row, const CDateWindow& bzr1, const CDateWindow& bzr2);

  CStr GetFieldText(int field) const;
  // Rows compare by their place in the table, whatever the field.
  int CompareField(const CKennzahlZeile& other, int field) const;
  bool IsEqual(const CKennzahlZeile& other) const { return cells_ == other.cells_; }

 private:
  int row_ = 0;
  std::array<CStr, 1 + kFigureCount> cells_;
};
