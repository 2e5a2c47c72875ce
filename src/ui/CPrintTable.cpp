#include "CPrintTable.h"

#include <algorithm>

CPrintTable::CPrintTable(int columns, const CStr& heading)
    : heading_(heading), columns_(std::clamp(columns, 1, kMaxColumns)) {}

void CPrintTable::SetColumn(int column, const CStr& header, int alignment) {
  if (!IsColumn(column)) return;
  headers_[column] = header;
  alignments_[column] = alignment;
}

void CPrintTable::AddCell(int column, const CStr& text) {
  if (IsColumn(column)) cells_[column].push_back(text);
}

CStr CPrintTable::GetCell(int column, int row) const {
  if (!IsColumn(column) || row < 0 || row >= static_cast<int>(cells_[column].size())) {
    return CStr();
  }
  return cells_[column][row];
}
