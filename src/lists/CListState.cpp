#include "CListState.h"

#include <cstddef>

#include "database/slots/RecordKinds.h"
#include "records/GlobalConstants.h"

std::string_view ListPrefix(int kind) {
  if (!record_kinds::IsKind(kind)) return {};
  return GlobalConstants::Get().RecordTypeAbbrevs[static_cast<std::size_t>(kind)].Bytes();
}

void CListState::SetPosition(const ListState& position) {
  RowCount = position.count;
  CurRow = position.curRow;
  RangeEnd = position.rangeEnd;
}

void CListState::LoadSettings(int kind) {
  const std::string_view prefix = ListPrefix(kind);
  Layout.SetDefault(kind);
  Layout.LoadFromProfile(kLayoutSection, kind);
  SortKeys = record_kinds::DefaultSortKeys(kind);
  SortKeys.Load(kSortSection, prefix);
  SuchParam.Load(kSearchSection, prefix);
  ExtraktParam.Load(kExtractSection, prefix);
}

void CListState::SaveSetting(int kind, const CColumnLayout& layout) {
  layout.SaveToProfile(kLayoutSection, kind);
}

void CListState::SaveSetting(int kind, const CSortKeys& keys) {
  keys.Save(kSortSection, ListPrefix(kind));
}

void CListState::SaveSetting(int kind, const CSuchParam& search) {
  search.Save(kSearchSection, ListPrefix(kind));
}

void CListState::SaveSetting(int kind, const CExtraktParam& extract) {
  extract.Save(kExtractSection, ListPrefix(kind));
}
