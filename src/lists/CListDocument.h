#pragma once

#include <array>
#include <functional>
#include <vector>

#include "CListRows.h"
#include "CListState.h"
#include "CListTotals.h"
#include "CommandCounts.h"
#include "ListEngine.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "database/set/CDatabaseSet.h"
#include "records/CSortKeys.h"
#include "records/RecordType.h"

// The data and the ten lists of the program, without the windows: the
// database set, the row buffers, the shown list and its mode, the state of
// each list, the start options, the totals and the counts the commands'
// enable rules read. The program's document builds on it.
class CListDocument {
 public:
  // List modes: all records that pass the data filter, the result of the
  // search, the result of the extraction.
  static constexpr int kModeAll = list_engine::kModeAll;
  static constexpr int kModeSearch = list_engine::kModeSearch;
  static constexpr int kModeExtract = list_engine::kModeExtract;

  // Profile sections of the per-list state and the options.
  static constexpr const char* kLayoutSection = CListState::kLayoutSection;
  static constexpr const char* kSortSection = CListState::kSortSection;
  static constexpr const char* kSearchSection = CListState::kSearchSection;
  static constexpr const char* kExtractSection = CListState::kExtractSection;
  static constexpr const char* kOptionSection = "Setting";

  // Every list with its default layout and sort keys, the customer list in
  // mode 0, nothing fetched yet. The document follows the change notices of
  // its databases: a notice whose databases the shown list is made of
  // (list_sources) rebuilds it once; the other lists made of them become
  // stale and are fetched when they are shown; the counts of the commands
  // that depend on them are taken again when next asked for (see
  // CListRebuildBatch for work that raises several notices).
  CListDocument();
  virtual ~CListDocument() = default;
  CListDocument(const CListDocument&) = delete;
  CListDocument& operator=(const CListDocument&) = delete;

  // The customer list in mode 0, no row counted, no current row and no marked
  // range in any list; the row buffers stay as they are.
  void ResetListState();
  // Shows a list: unless keep, the kind and mode become current and the rows
  // are fetched again (mode 0: all rows under the data filter; 1 and 2: the
  // stored search or extraction run again); the rows are sorted by the list's
  // sort keys and the current row and marked range are found again by their
  // records. With keep, kind and mode are ignored and the shown rows are only
  // sorted again (rows removed from the list stay out). Then the totals (not
  // with keep) and the views are updated; a change of kind scrolls the view
  // back to its first column. A kind outside 0..9 changes nothing.
  void ShowList(int kind, int mode, bool keep);
  // The shown list fetched again in its mode and the counts taken again.
  void RebuildLists();
  // The shown list fetched again only when what it shows changed since it
  // was built: data it is made of (it is stale), the data filter, its sort
  // keys, or the search or extraction of its mode. Otherwise nothing.
  void RefreshShownList();
  // After a dialog that may have changed data or criteria (a record card, an
  // analysis): the shown list as RefreshShownList leaves it; on the list of
  // T's kind the record becomes the current row and the marked range (none
  // when it is not in the list), and the totals and views follow.
  template <typename T>
  void ShowListAfterDialog(const T& record) {
    RefreshShownList();
    constexpr int kind = list_engine::GetRecordTypeIndex<T>();
    if (ListKind != kind) return;
    const int count = Lists[kind].RowCount;
    const int row = list_engine::RecordFinder<T>(record).FindIn(Rows.Get<kind>(), count);
    SetListState(kind, {count, row, row});
    UpdateTotals();
    UpdateViews(true, false);
  }
  // Whether the databases a list is made of changed since it was last
  // fetched while it was not shown.
  bool IsStale(int kind) const;
  // How many times lists were fetched from the databases (each rebuild of a
  // list but a sort of its rows): what the rebuilds cost, for the tests and
  // the benchmarks.
  int GetFetchCount() const { return fetchCount_; }
  // A click on tab `tab` of the list register: its list in mode 0.
  void OnTabClick(int tab);

  // The display text of a field of a row of the shown list, on one line.
  CStr GetCellText(int row, int field) const;
  // One line of the shown list for the text export and the clipboard; row -1
  // is the header line. A row outside the list gives an empty text.
  CStr GetRowText(int row) const;
  // Moves the marked rows of the shown list so that the first lands on the
  // target row; nothing without a current row.
  void MoveMarkedRows(int targetRow);
  // Takes the marked rows out of the shown list (not out of the databases)
  // and updates the totals; nothing without a current row.
  void RemoveMarkedRows();

  // Copies of rows of the list of type T (for dialogs and cards, which never
  // get pointers into the rows): the row (a default record outside the list)
  // and the marked rows.
  template <typename T>
  T CopyRow(int row) const {
    constexpr int kind = list_engine::GetRecordTypeIndex<T>();
    return list_engine::CopyRow(Rows.Get<kind>(), Lists[kind].RowCount, row);
  }
  template <typename T>
  std::vector<T> CopyMarkedRows() const {
    constexpr int kind = list_engine::GetRecordTypeIndex<T>();
    const ListState state = GetListState(kind);
    const auto& rows = Rows.Get<kind>();
    if (!state.HasMarkedRange(static_cast<int>(rows.size()))) return {};
    std::vector<T> marked;
    marked.reserve(static_cast<std::size_t>(state.rangeEnd - state.curRow + 1));
    for (int row = state.curRow; row <= state.rangeEnd; ++row) {
      marked.push_back(list_engine::OwnCopy(rows[static_cast<std::size_t>(row)]));
    }
    return marked;
  }

  // The count, current row and marked range of a list.
  ListState GetListState(int kind) const;
  void SetListState(int kind, const ListState& state);
  // The state of the shown list.
  CListState& ShownList() { return Lists[ListKind]; }
  const CListState& ShownList() const { return Lists[ListKind]; }

  // Recomputes the totals of the shown list and its marked rows.
  void UpdateTotals();
  // Tells every view to show the current list again; selectRow scrolls the
  // current row into sight, resetHorizontal scrolls back to the first column.
  void UpdateViews(bool selectRow, bool resetHorizontal);
  using ViewListener = std::function<void(bool selectRow, bool resetHorizontal)>;
  // Registers a view (the list view, the totals bar, the frame's states).
  void AddViewListener(ViewListener listener);

  // Whether the reminder window is open; the program's document knows.
  virtual bool IsReminderWindowOpen() const { return false; }

  // The sort keys a list has before the profile is read.
  static CSortKeys DefaultSortKeys(int kind);

  template <typename T>
  using PerList = std::array<T, kRecordTypeCount>;

  CDatabaseSet Databases;
  CListRows Rows;
  int ListKind = kKunde;
  int ListMode = kModeAll;
  PerList<CListState> Lists;  // the state of each list, by kind
  bool AutoBkup = true;
  bool AutoMeld = false;
  bool AutoZiel = false;
  CListTotals Totals;
  // The eight invoice layouts, read from the layout file at start-up.
  CRechnungsLayoutArray RechnungsLayouts;
  // The counts over whole databases that the commands' enable rules read;
  // counted again after every rebuild of a list, which follows every change
  // of the data or the data filter.
  CommandCounts Counts;

 protected:
  // Each list's layout, sort keys, search and extraction from the profile.
  void LoadListSettings();
  // "AutoBkup", "AutoMeld" and "AutoZiel" of section "Setting".
  void LoadOptions();
  void WriteOptions() const;
  // Runs the rebuild of a list; the program's document shows the wait cursor
  // meanwhile.
  virtual void WhileBusy(const std::function<void()>& work) { work(); }

 private:
  friend class CListRebuildBatch;

  // What the shown list was built with, beside its data.
  struct Criteria {
    int kind = -1;
    int mode = kModeAll;
    CDatFilter filter;
    CSortKeys sortKeys;
    CSuchParam search;        // mode 1 only
    CExtraktParam extract;    // mode 2 only
    // The observation periods: the statistics columns follow them, and
    // windows such as the group analysis may change them.
    CDatum bzr1From, bzr1To, bzr2From, bzr2To;
    bool operator==(const Criteria& other) const = default;
  };

  void OnDatabasesChanged(int flags);
  // Follows a change of the databases of the flags (see the constructor);
  // with rebuild the shown list is fetched again in any case.
  void FollowChange(int flags, bool rebuild);
  // Fetches the shown list again in its mode, then the totals and views.
  void RebuildShownList(bool kindChanged);
  void BuildList(int kind, int mode, bool keep);
  // A view keeps copies of the records at the list's current row and the
  // end of its marked range, which its rebuild finds again.
  void KeepMarkedRecords(int kind);
  // The views of the lists that the databases of the flags leave as they
  // are take the slots' present layout: those records stayed where they were.
  void ResyncViews(int flags);
  Criteria CurrentCriteria() const;

  std::vector<ViewListener> viewListeners_;
  PerList<bool> stale_{};
  Criteria builtWith_;
  int fetchCount_ = 0;
  int openBatches_ = 0;
  int changedInBatch_ = 0;       // the databases of the notices in the open batches
  bool rebuildInBatch_ = false;  // a batch asked for a rebuild whatever came
};
