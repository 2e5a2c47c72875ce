#include "CListDocument.h"

#include <type_traits>

#include "database/extraction/ListSources.h"
#include "database/slots/RecordKinds.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/RecordTemplates.h"

CListDocument::CListDocument() {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    Lists[kind].Layout.SetDefault(kind);
    Lists[kind].SortKeys = DefaultSortKeys(kind);
  }
  ResetListState();
  Databases.AddChangeListener([this](int flags) { OnDatabasesChanged(flags); });
}

void CListDocument::OnDatabasesChanged(int flags) {
  if (openBatches_ > 0) {
    changedInBatch_ |= flags;
  } else {
    FollowChange(flags, false);
  }
}

void CListDocument::FollowChange(int flags, bool rebuild) {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    if (list_sources::Touches(kind, flags)) stale_[kind] = true;
  }
  ResyncViews(flags);
  Counts.Invalidate(flags);
  if (rebuild) {
    RebuildLists();
  } else if (stale_[ListKind]) {
    RebuildShownList(false);
  }
}

void CListDocument::RebuildLists() { ShowList(ListKind, ListMode, false); }

void CListDocument::RefreshShownList() {
  if (stale_[ListKind] || CurrentCriteria() != builtWith_) RebuildLists();
}

bool CListDocument::IsStale(int kind) const { return record_kinds::IsKind(kind) && stale_[kind]; }

CListDocument::Criteria CListDocument::CurrentCriteria() const {
  Criteria criteria;
  criteria.kind = ListKind;
  criteria.mode = ListMode;
  criteria.filter = Databases.DatFilter;
  const CListState& list = ShownList();
  criteria.sortKeys = list.SortKeys;
  if (ListMode == kModeSearch) criteria.search = list.SuchParam;
  if (ListMode == kModeExtract) criteria.extract = list.ExtraktParam;
  criteria.bzr1From = Databases.BZR1.From;
  criteria.bzr1To = Databases.BZR1.To;
  criteria.bzr2From = Databases.BZR2.From;
  criteria.bzr2To = Databases.BZR2.To;
  return criteria;
}

void CListDocument::ResetListState() {
  ListKind = kKunde;
  ListMode = kModeAll;
  for (CListState& list : Lists) list.SetPosition(ListState{});
}

void CListDocument::LoadListSettings() {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) Lists[kind].LoadSettings(kind);
}

// Any non-zero value counts as set, so that the first toggle always changes it.
void CListDocument::LoadOptions() {
  const Profile& profile = Platform::GetProfile();
  AutoBkup = profile.GetInt(kOptionSection, "AutoBkup", 1) != 0;
  AutoMeld = profile.GetInt(kOptionSection, "AutoMeld", 0) != 0;
  AutoZiel = profile.GetInt(kOptionSection, "AutoZiel", 0) != 0;
}

void CListDocument::WriteOptions() const {
  Profile& profile = Platform::GetProfile();
  profile.WriteInt(kOptionSection, "AutoBkup", AutoBkup ? 1 : 0);
  profile.WriteInt(kOptionSection, "AutoMeld", AutoMeld ? 1 : 0);
  profile.WriteInt(kOptionSection, "AutoZiel", AutoZiel ? 1 : 0);
}

void CListDocument::UpdateViews(bool selectRow, bool resetHorizontal) {
  for (const ViewListener& listener : viewListeners_) listener(selectRow, resetHorizontal);
}

void CListDocument::AddViewListener(ViewListener listener) {
  viewListeners_.push_back(std::move(listener));
}

CSortKeys CListDocument::DefaultSortKeys(int kind) { return record_kinds::DefaultSortKeys(kind); }

void CListDocument::ShowList(int kind, int mode, bool keep) {
  if (keep) {
    WhileBusy([&] { BuildList(ListKind, ListMode, true); });
    builtWith_.sortKeys = ShownList().SortKeys;
    // The totals keep their figures until the view's next click or key.
    UpdateViews(true, false);
    return;
  }
  if (!record_kinds::IsKind(kind)) return;
  const bool kindChanged = kind != ListKind;
  ListKind = kind;
  ListMode = mode == kModeSearch || mode == kModeExtract ? mode : kModeAll;
  RebuildShownList(kindChanged);
}

void CListDocument::RebuildShownList(bool kindChanged) {
  WhileBusy([&] { BuildList(ListKind, ListMode, false); });
  UpdateTotals();
  UpdateViews(true, kindChanged);
}

void CListDocument::BuildList(int kind, int mode, bool keep) {
  if (!keep) {
    ++fetchCount_;
    stale_[kind] = false;
    builtWith_ = CurrentCriteria();
  }
  CListState& list = Lists[kind];
  Rows.Visit(kind, [&](auto& rows) {
    using Buffer = std::decay_t<decltype(rows)>;
    using Row = typename Buffer::value_type;
    const auto fetch = [&]() -> Buffer {
      if constexpr (std::is_same_v<Buffer, CRecordView<Row>>) {
        return list_engine::FetchView<Row>(Databases, mode, list.SuchParam, list.ExtraktParam);
      } else if constexpr (std::is_same_v<Buffer, CKaufRows>) {
        return list_engine::FetchKaufRows(Databases, mode, list.SuchParam, list.ExtraktParam,
                                          rows.TakeStorage());
      } else {
        return list_engine::FetchRows<Row>(Databases, mode, list.SuchParam, list.ExtraktParam);
      }
    };
    list.SetPosition(
        list_engine::BuildList(rows, list.GetPosition(), keep, list.SortKeys, fetch));
  });
  KeepMarkedRecords(kind);
}

void CListDocument::KeepMarkedRecords(int kind) {
  Rows.Visit(kind, [&](auto& rows) {
    if constexpr (requires { rows.Keep(0, 0); }) rows.Keep(Lists[kind].CurRow, Lists[kind].RangeEnd);
  });
}

void CListDocument::ResyncViews(int flags) {
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    if (list_sources::Touches(kind, flags)) continue;
    Rows.Visit(kind, [](auto& rows) {
      if constexpr (requires { rows.Resync(); }) rows.Resync();
    });
  }
}

void CListDocument::OnTabClick(int tab) {
  const int kind = list_engine::KindOfTab(tab);
  if (kind >= 0) ShowList(kind, kModeAll, false);
}

CStr CListDocument::GetCellText(int row, int field) const {
  CStr text;
  Rows.Visit(ListKind, [&](const auto& rows) {
    text = list_engine::CellText(rows, ShownList().RowCount, row, field);
  });
  return text;
}

CStr CListDocument::GetRowText(int row) const {
  if (row != -1 && (row < 0 || row >= ShownList().RowCount)) return CStr();
  return list_engine::RowText(ListKind, ShownList().Layout, row,
                              [this, row](int field) { return GetCellText(row, field); });
}

void CListDocument::MoveMarkedRows(int targetRow) {
  Rows.Visit(ListKind, [&](auto& rows) {
    SetListState(ListKind, list_engine::MoveMarkedRows(list_engine::RowItems(rows),
                                                       GetListState(ListKind), targetRow));
  });
}

void CListDocument::RemoveMarkedRows() {
  if (ShownList().CurRow == -1) return;
  Rows.Visit(ListKind, [&](auto& rows) {
    SetListState(ListKind,
                 list_engine::RemoveMarkedRows(list_engine::RowItems(rows), GetListState(ListKind)));
  });
  UpdateTotals();
}

ListState CListDocument::GetListState(int kind) const {
  if (!record_kinds::IsKind(kind)) return {};
  return Lists[kind].GetPosition();
}

void CListDocument::SetListState(int kind, const ListState& state) {
  if (!record_kinds::IsKind(kind)) return;
  Lists[kind].SetPosition(state);
  KeepMarkedRecords(kind);
}

// The totals bar's figures follow the shown list and its marked rows.
void CListDocument::UpdateTotals() {
  if (!record_kinds::IsKind(ListKind)) return;
  const CListState& list = ShownList();
  Totals.Update({ListKind, list.RowCount, list.CurRow, list.RangeEnd}, Rows, Databases);
}
