#include "ListEngine.h"

#include <string>

#include "CColumnLayout.h"
#include "database/extraction/ListExtraction.h"
#include "database/extraction/RecordSearch.h"
#include "records/GlobalConstants.h"

namespace list_engine {

namespace {

// The rows that pass the test, in their order.
template <typename Test>
std::vector<CKaufListe> KeepRows(std::vector<CKaufListe> rows, const Test& test) {
  std::erase_if(rows, [&test](const CKaufListe& row) { return !test(row); });
  return rows;
}

}  // namespace

CKaufRows FetchKaufRows(const CDatabaseSet& db, int mode, const CSuchParam& search,
                        const CExtraktParam& extract, std::vector<CKaufListe> storage) {
  constexpr int kFilter = CDatabaseSet::kDataFilter;
  std::vector<CKaufListe> rows =
      list_extraction::GetLinkedKaufListe(db, kFilter, kFilter, std::move(storage));
  switch (mode) {
    case kModeSearch: rows = KeepRows(std::move(rows), record_search::RowSearch<CKaufListe>(search)); break;
    case kModeExtract:
      rows = KeepRows(std::move(rows), record_search::RowExtraction<CKaufListe>(extract));
      break;
    default: break;
  }
  return {db.Umsaetze, std::move(rows)};
}

ListState CompleteRange(ListState state) {
  if (state.curRow == -1) {
    state.curRow = state.rangeEnd;
  } else if (state.rangeEnd == -1) {
    state.rangeEnd = state.curRow;
  }
  if (state.rangeEnd < state.curRow) std::swap(state.curRow, state.rangeEnd);
  return state;
}

CStr OneLine(const CStr& text) {
  std::string line;
  line.reserve(text.Bytes().size());
  for (char c : text.Bytes()) {
    if (c == '\r') continue;
    if (c == '\n') {
      line += "| ";
    } else {
      line += c;
    }
  }
  return CStr::FromBytes(line);
}

CStr RowText(int kind, const CColumnLayout& layout, int row,
             const std::function<CStr(int field)>& cellText) {
  const bool header = row == -1;
  CStr line = header ? CStr("Zeile") : CStr::CStr_FromInt(row + 1, "%d");
  const int shown = std::clamp(layout.GetShown(), 0, CColumnLayout::kSlotCount);
  for (int column = 0; column < shown; ++column) {
    const int field = layout.GetFieldId(column);
    line += '\t';
    line += header ? GlobalConstants::Get().FieldLabel(kind, field) : cellText(field);
  }
  line += '\n';
  return line;
}

int KindOfTab(int tab) {
  if (tab < 0 || tab >= kRecordTypeCount) return -1;
  return GlobalConstants::Get().ListTabOrder[static_cast<std::size_t>(tab)];
}

int TabOfKind(int kind) { return GlobalConstants::Get().TabOfRecordType(kind); }

}  // namespace list_engine
