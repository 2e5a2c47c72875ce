#pragma once

#include <Qt>
#include <span>
#include <vector>

#include "CIndikatorZeile.h"
#include "text/CStr.h"

class CDatabaseSet;
class CSortListCtrl;

// The performance-indicator table of the product and product-group cards:
// four rows (the two observation periods, their difference and the
// increase) and one column per indicator after the row titles.
namespace indicator_table {

// What the cells of a column hold: a count (" [1]"), a money amount (" "
// and the currency suffix) or a percentage (" [%]"). The increase row is a
// percentage in every column.
enum class Unit { kCount, kMoney, kPercent };

struct Column {
  const char* title;
  int width;
  Unit unit;
};

inline constexpr int kRowCount = 4;

// The columns "Parameter" (left) and the indicators (right aligned) with
// the tinted background, the layout from the profile and the list style.
void Init(CSortListCtrl* list, std::span<const Column> columns, const char* section,
          const char* prefix);

// "BRZ1: " and "BZR2: " with each period ("dd.mm.yy bis dd.mm.yy", empty
// for a period that is not valid), "Differenz", "Steigerung".
std::vector<CStr> RowTitles(const CDatabaseSet& db);

// The unit text after a cell of the row in a column of the unit.
CStr UnitText(Unit unit, int row);

// The rows of a record: the cell of row r in column c (from 1) is the text
// of field firstField + 4 * (c - 1) + r followed by its unit.
template <typename T>
std::vector<CIndikatorZeile> Rows(const T& record, int firstField, std::span<const Column> columns,
                                  const std::vector<CStr>& titles) {
  std::vector<CIndikatorZeile> rows;
  for (int r = 0; r < kRowCount; ++r) {
    std::vector<CStr> cells{titles[static_cast<std::size_t>(r)]};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const int field = firstField + kRowCount * static_cast<int>(c) + r;
      cells.push_back(record.GetFieldText(field) + UnitText(columns[c].unit, r));
    }
    rows.emplace_back(r, std::move(cells));
  }
  return rows;
}

// Shows the rows (which must outlive the list's filling).
void Show(CSortListCtrl* list, std::vector<CIndikatorZeile>& rows);

}  // namespace indicator_table
