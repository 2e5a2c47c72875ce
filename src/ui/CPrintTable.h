#pragma once

#include <array>

#include "text/CStr.h"
#include "text/CStringArrayEx.h"
#include "ui/PrintGeometry.h"

// A table of up to 14 columns under a heading, for CPrintDC. The rows are
// the cells of column 0; a column with fewer cells prints the missing ones
// empty.
class CPrintTable {
 public:
  static constexpr int kMaxColumns = 14;

  // The column count is taken within 1 .. 14.
  CPrintTable(int columns, const CStr& heading);

  // Column i's header and alignment (kAlignLeft, kAlignRight, kAlignCenter);
  // a column outside the table is ignored.
  void SetColumn(int column, const CStr& header, int alignment);
  void AddCell(int column, const CStr& text);

  const CStr& GetHeading() const { return heading_; }
  int GetColumnCount() const { return columns_; }
  int GetRowCount() const { return static_cast<int>(cells_[0].size()); }
  const CStr& GetHeader(int column) const { return headers_[column]; }
  int GetAlignment(int column) const { return alignments_[column]; }
  // The cell, empty where the column holds none.
  CStr GetCell(int column, int row) const;
  const CStringArrayEx& GetCells(int column) const { return cells_[column]; }

 private:
  bool IsColumn(int column) const { return column >= 0 && column < columns_; }

  CStr heading_;
  int columns_;
  std::array<CStr, kMaxColumns> headers_;
  std::array<int, kMaxColumns> alignments_{};
  std::array<CStringArrayEx, kMaxColumns> cells_;
};
