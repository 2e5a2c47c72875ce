#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "lists/CColumnLayout.h"
#include "lists/CListRows.h"
#include "CListTotals.h"
#include "CommandEntries.h"
#include "CRechnungsLayoutArray.h"
#include "lists/CommandCounts.h"
#include "lists/ListEngine.h"
#include "database/CDatabaseSet.h"
#include "records/CExtraktParam.h"
#include "records/CSortKeys.h"
#include "records/CSuchParam.h"
#include "records/RecordType.h"

// The program's one document: all data and the state of every list. It is
// built once at start-up (loading everything while the start-up progress
// shows its steps) and destroyed once at the end, when it writes the three
// start options back. The databases are never written here: every change
// saves at once.
class CPelkDoc {
 public:
  // List modes: all records that pass the data filter, the result of the
  // search, the result of the extraction.
  static constexpr int kModeAll = list_engine::kModeAll;
  static constexpr int kModeSearch = list_engine::kModeSearch;
  static constexpr int kModeExtract = list_engine::kModeExtract;

  // Profile sections of the per-list state and the options.
  static constexpr const char* kLayoutSection = "SpLay";
  static constexpr const char* kSortSection = "SortKrit";
  static constexpr const char* kSearchSection = "SuchKrit";
  static constexpr const char* kExtractSection = "ExtractKrit";
  static constexpr const char* kOptionSection = "Setting";

  // The start-up: the databases from the program directory, the invoice
  // layouts, each list's layout and criteria, the options, the automatic
  // backup, and the customer list. When the user chose to end the program
  // after a failed check of the databases, the start-up stops right there
  // (GetLoadOutcome() tells) and the document writes nothing at its end.
  CPelkDoc();
  // Writes "AutoBkup", "AutoMeld" and "AutoZiel" as 0 or 1 to section
  // "Setting" and the totals settings; then closes the reminder window.
  ~CPelkDoc();
  CPelkDoc(const CPelkDoc&) = delete;
  CPelkDoc& operator=(const CPelkDoc&) = delete;

  CDatabaseSet::LoadOutcome GetLoadOutcome() const { return loadOutcome_; }
  // The program is ending at once: the document writes nothing at its end.
  void DiscardAtExit() { writeAtExit_ = false; }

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
    return CopyRecordAt(Rows.Get<kind>(), RowCount[kind], row);
  }
  template <typename T>
  std::vector<T> CopyMarkedRows() const {
    constexpr int kind = list_engine::GetRecordTypeIndex<T>();
    const ListState state = GetListState(kind);
    const auto& rows = Rows.Get<kind>();
    if (!state.HasMarkedRange(static_cast<int>(rows.size()))) return {};
    return std::vector<T>(rows.begin() + state.curRow, rows.begin() + state.rangeEnd + 1);
  }

  // The count, current row and marked range of a list.
  ListState GetListState(int kind) const;
  void SetListState(int kind, const ListState& state);
  // Tells every view to show the current list again; selectRow scrolls the
  // current row into sight, resetHorizontal scrolls back to the first column.
  void UpdateViews(bool selectRow, bool resetHorizontal);
  using ViewListener = std::function<void(bool selectRow, bool resetHorizontal)>;
  // Registers a view (the list view, the totals bar, the frame's states).
  void AddViewListener(ViewListener listener);

  // Opens the record card of the current row of the shown list (double click
  // or Enter in the list view), through its entry.
  void OpenCurrentRecord();

  // The daily backup ring of the database files.
  void AutoBackup();

  // Target tracking, opened after start-up when AutoZiel is set (an entry of
  // the target planning).
  void OnZielverfolgung();
  // The reminder window, opened after start-up when AutoMeld is set (an
  // entry of the reminders).
  void OnMeldefunktionen();

  // ---- Commands of the record cards and data import, orders and invoices,
  // target planning, analyses and reminders. Each runs its entry of
  // `Entries` and does nothing while that entry is empty (its command then
  // stays disabled).
  // The customer card: a new customer (from the record given) or the one of
  // the current row or one picked.
  void OpenKundenKarte(bool isNew, CKunde kunde);
  void OnKundenImport();
  void OnKundenanalyse();
  void OnTerminservicekarte();
  void OpenProduktKarte(bool isNew);
  void OnProduktImport();
  void OpenGruppenKarte(bool isNew);
  void OnTopKundenliste();
  // The sales card: a new sale, pre-filled from the template when there is
  // one, or the sale of the current row or one picked.
  void OpenUmsatzKarte(bool isNew, const CUmsatz* vorlage);
  void OnBestellungen();
  void OnDemowaren();
  // A customer invoice of the marked sales rows with invoice layout 1..8.
  void PrintInvoice(int layout);
  void OnRechnungslayout();
  void OnZielplanung();
  void OnPlanungsgrafik();
  void OnPerformanceIndikatoren();
  void OnProGrpAnalyse();
  void OnDatenbankStatistik();

  // The sort keys a list has before the profile is read.
  static CSortKeys DefaultSortKeys(int kind);

  template <typename T>
  using PerList = std::array<T, kRecordTypeCount>;

  CDatabaseSet Databases;
  // The commands and dialogs of the feature libraries, given by the
  // application at start-up.
  CommandEntries Entries;
  CListRows Rows;
  int ListKind = kKunde;
  int ListMode = kModeAll;
  PerList<int> RowCount{};
  PerList<int> CurRow{};    // -1: none
  PerList<int> RangeEnd{};  // the other end of the marked range; -1: none
  PerList<CColumnLayout> Layouts;
  CRechnungsLayoutArray RechnungsLayouts;
  PerList<CSortKeys> SortKeys;
  PerList<CSuchParam> SuchParams;
  PerList<CExtraktParam> ExtraktParams;
  bool AutoBkup = true;
  bool AutoMeld = false;
  bool AutoZiel = false;
  // The modeless reminder window while it is open; it deletes itself when
  // closed, which clears this pointer, so it is never deleted twice.
  QPointer<QWidget> MeldDialog;
  CListTotals Totals;
  // The counts over whole databases that the commands' enable rules read;
  // counted again after every rebuild of a list, which follows every change
  // of the data or the data filter.
  CommandCounts Counts;

 private:
  void LoadListSettings(int kind);
  void LoadOptions();
  void WriteOptions() const;
  void BuildList(int kind, int mode, bool keep);
  void UpdateTotals();

  std::vector<ViewListener> viewListeners_;
  CDatabaseSet::LoadOutcome loadOutcome_ = CDatabaseSet::LoadOutcome::kLoaded;
  bool writeAtExit_ = true;
};
