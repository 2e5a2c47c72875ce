#include "CKennzahlZeile.h"

#include "records/GlobalConstants.h"

namespace {

// Customer field 36 is the turnover of BZR1; each figure holds four fields
// (BZR1, BZR2, difference, increase).
constexpr int kFirstFigureField = 36;
constexpr int kIncreaseRow = 3;

// The unit after a cell of figure column c (1..6) in row r.
CStr UnitOf(int column, int row) {
  const bool money = column == 1 || column == 2 || column == 4 || column == 5;
  if (column == 6 || row == kIncreaseRow) return " [%]";
  if (money) return CStr(" ") + GlobalConstants::Get().CurrencySuffix;
  return " [1]";
}

}  // namespace

CStr CKennzahlZeile::TitleOf(int row, const CDateWindow& bzr1, const CDateWindow& bzr2) {
  switch (row) {
    case 0: return CStr("BRZ1: ") + bzr1.GetText("%d.%m.%y");
    case 1: return CStr("BZR2: ") + bzr2.GetText("%d.%m.%y");
    case 2: return "Differenz";
    default: return "Steigerung";
  }
}

std::vector<CKennzahlZeile> CKennzahlZeile::RowsOf(const CKunde& kunde, const CDateWindow& bzr1,
                                                   const CDateWindow& bzr2) {
  std::vector<CKennzahlZeile> rows(kRowCount);
  for (int r = 0; r < kRowCount; ++r) {
    CKennzahlZeile& row = rows[static_cast<std::size_t>(r)];
    row.row_ = r;
    row.cells_[0] = TitleOf(r, bzr1, bzr2);
    for (int c = 1; c <= kFigureCount; ++c) {
      row.cells_[static_cast<std::size_t>(c)] =
          kunde.GetFieldText(kFirstFigureField + 4 * (c - 1) + r) + UnitOf(c, r);
    }
  }
  return rows;
}

CStr CKennzahlZeile::GetFieldText(int field) const {
  if (field < 1 || field > 1 + kFigureCount) return CStr();
  return cells_[static_cast<std::size_t>(field - 1)];
}

int CKennzahlZeile::CompareField(const CKennzahlZeile& other, int) const {
  return row_ < other.row_ ? -1 : row_ > other.row_ ? 1 : 0;
}
