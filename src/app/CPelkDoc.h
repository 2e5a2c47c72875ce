#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "CColumnLayout.h"
#include "CListRows.h"
#include "CListTotals.h"
#include "CRechnungsLayoutArray.h"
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
  // List modes.
  static constexpr int kModeAll = 0;      // all records that pass the data filter
  static constexpr int kModeSearch = 1;   // the result of the search
  static constexpr int kModeExtract = 2;  // the result of the extraction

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
  // Fetches the rows of the kind under the data filter and sorts them by the
  // list's sort keys; the kind and mode become current. With keep the current
  // row and the marked range stay where they still fit, otherwise both are
  // cleared. (Search and extraction results are not run again yet: every mode
  // shows all filtered rows.)
  void ShowList(int kind, int mode, bool keep);
  // Tells every view to show the current list again; selectRow scrolls the
  // current row into sight, resetHorizontal scrolls back to the first column.
  void UpdateViews(bool selectRow, bool resetHorizontal);
  using ViewListener = std::function<void(bool selectRow, bool resetHorizontal)>;
  // Registers a view (the list view, the totals bar, the frame's states).
  void AddViewListener(ViewListener listener);

  // Opens the record card of the current row of the shown list (double click
  // or Enter in the list view); the record cards come later.
  void OpenCurrentRecord();

  // The daily backup ring of the database files.
  void AutoBackup();

  // Target tracking, opened after start-up when AutoZiel is set; it comes
  // with the target planning and does nothing yet.
  void OnZielverfolgung();
  // The reminder window, opened after start-up when AutoMeld is set; it comes
  // with the reminder lists and does nothing yet.
  void OnMeldefunktionen();

  // The sort keys a list has before the profile is read.
  static CSortKeys DefaultSortKeys(int kind);

  template <typename T>
  using PerList = std::array<T, kRecordTypeCount>;

  CDatabaseSet Databases;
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

 private:
  void LoadListSettings(int kind);
  void LoadOptions();
  void WriteOptions() const;
  void FetchRows(int kind);

  std::vector<ViewListener> viewListeners_;
  CDatabaseSet::LoadOutcome loadOutcome_ = CDatabaseSet::LoadOutcome::kLoaded;
  bool writeAtExit_ = true;
};
