#include "CListState.h"

#include <cstddef>

#include "database/RecordKinds.h"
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

void CListState::SaveSetting(int kind, ListSetting setting) const {
  const std::string_view prefix = ListPrefix(kind);
  switch (setting) {
    case ListSetting::kLayout: Layout.SaveToProfile(kLayoutSection, kind); break;
    case ListSetting::kSortKeys: SortKeys.Save(kSortSection, prefix); break;
    case ListSetting::kSearch: SuchParam.Save(kSearchSection, prefix); break;
    case ListSetting::kExtract: ExtraktParam.Save(kExtractSection, prefix); break;
  }
}
