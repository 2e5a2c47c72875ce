#include "PerformanceOutput.h"

#include "AnalysisText.h"
#include "app/TextFileSave.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintTable.h"

namespace {

constexpr int kFields = CPerformanceRow::kFieldCount;

// Dates left, the counts and months centred, the amounts right.
int AlignmentOf(int field) {
  switch (field) {
    case 1:
    case 2: return kAlignLeft;
    case 3:
    case 4:
    case 5:
    case 10: return kAlignCenter;
    default: return kAlignRight;
  }
}

CPrintTable MakeTable(const CStr& caption, const std::vector<CPerformanceRow>& rows,
                      const std::vector<int>* only) {
  CPrintTable table(kFields, caption);
  for (int field = 1; field <= kFields; ++field) {
    table.SetColumn(field - 1, CStr(PerformanceColumns[field]), AlignmentOf(field));
  }
  const auto addRow = [&](const CPerformanceRow& row) {
    for (int field = 1; field <= kFields; ++field) table.AddCell(field - 1, row.GetFieldText(field));
  };
  if (only == nullptr) {
    for (const CPerformanceRow& row : rows) addRow(row);
  } else {
    for (int index : *only) {
      if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) {
        addRow(rows[static_cast<std::size_t>(index)]);
      }
    }
  }
  return table;
}

}  // namespace

std::string PerformanceTextBytes(const PerformanceView& view) {
  std::string bytes;
  const auto line = [&bytes](const CStr& text) {
    text_file_save::AppendLine(bytes, text + CStr("\n"));
  };
  for (std::size_t t = 0; t < view.rows.size(); ++t) {
    line(view.captions[t]);
    line(analysis_text::HeaderLine(PerformanceColumns));
    int number = 0;
    if (view.rows[t] != nullptr) {
      for (const CPerformanceRow& row : *view.rows[t]) {
        line(analysis_text::RowLine(++number, row, kFields));
      }
    }
    line(CStr());
  }
  return bytes;
}

bool PrintPerformanceTables(CPrintDC& dc, const PerformanceView& view) {
  for (std::size_t t = 0; t < view.rows.size(); ++t) {
    if (view.rows[t] == nullptr) continue;
    const bool all = dc.IsPrintAll();
    if (!all && view.selected[t].empty()) continue;
    const CPrintTable table =
        MakeTable(view.captions[t], *view.rows[t], all ? nullptr : &view.selected[t]);
    if (!dc.PrintTable(table)) return false;
  }
  return true;
}
