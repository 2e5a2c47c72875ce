#pragma once

#include "database/derived/DerivedChanges.h"
#include "database/extraction/ListExtraction.h"
#include "database/extraction/RecordSearch.h"
#include "database/files/DatabaseStorage.h"
#include "database/integrity/SaveCheckScope.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/DatabaseFlags.h"
#include "database/slots/RecordKinds.h"
#include "records/CBestellPosition.h"
#include "records/CExtraktParam.h"
#include "records/CGebListe.h"
#include "records/CKaufListe.h"
#include "records/CSuchParam.h"
#include "records/CTerminCardRow.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CEditTransaction;
class DatabaseImport;

// All the consultant's data while the program runs: the eight databases as
// sorted slots, the data filter the lists apply, and the two observation
// periods with the settings that define them (the plain part, CDatabaseData),
// and the steps over them: loading, checking, deriving, saving, the lists
// under the data filter, the record edits, and the change notice.
//
// The change notice: each insert, replace, delete, import and save of the
// set calls every listener exactly once, at the end of the operation, after
// the data changed (and after the save, when the operation saves), with the
// flags the operation returns: an edit's DatabaseFlags (kDbNone when it found
// nothing to change), the flags given to SaveDatabases, kDbAll for an import.
// An edit with save set does not raise a second notice for its save. Loading
// raises none: whoever loads shows the data afterwards anyway.
//
// Inside an open CEditTransaction the operations raise no notice and save
// nothing: they join the transaction, whose Commit saves once and raises the
// one notice of the whole action. SaveDatabases then answers true and
// GetLastWrittenFlags still tells the save before; the transaction's Commit
// and GetWrittenFlags tell this one.
//
// A copy of the set (and the target of an assignment) takes the data, never
// the listeners: a listener belongs to the owner that added it to this very
// set, and a copy must not call into an owner that may be gone.
class CDatabaseSet : public CDatabaseData {
 public:
  using LoadOutcome = database_storage::LoadOutcome;

  // Empty slots; the data filter, the period mode and the business-year
  // month from the profile.
  CDatabaseSet();
  CDatabaseSet(const CDatabaseSet& other);
  CDatabaseSet& operator=(const CDatabaseSet& other);
  ~CDatabaseSet() = default;

  // Reads all eight files, checks them and derives the computed data. A
  // folder without any database file is a new installation: the eight
  // empty files are written first.
  LoadOutcome LoadDatabases();
  // Checks all databases and, when the check passes, writes the flagged
  // ones together (none is replaced unless all could be written); then
  // derives the computed data again. False when anything was not written.
  // Raises the change notice with the flags.
  bool SaveDatabases(int flags);
  // The flags of the files the last save wrote (each database's own flag,
  // also after a save of kDbAll); 0 after a refused check. After a false
  // SaveDatabases the databases whose files were not written hold again what
  // their files hold.
  int GetLastWrittenFlags() const { return lastWrittenFlags_; }
  // Imports a container through the command that made the safety copies
  // (DatabaseImport::Run, reloading with LoadDatabases) and raises the change
  // notice with kDbAll, whatever the import ended in. True when the import
  // and the reload succeeded.
  bool ImportDatabases(DatabaseImport& import, const std::string& containerPath);
  // Writes a file without records for a database kind; false for the two
  // row kinds and unknown kinds.
  bool WriteEmptyDatabase(int recordType) const;

  // The integrity check of all databases; false after a finding was shown.
  bool CheckDatabases();
  // Copies of linked records' data and the last and next appointments and vacations.
  void RelinkRecords();
  // The statistics of both observation periods and the actuals of the target plans.
  void ComputeStatistics();
  // Recomputes the actual values, differences, running sums and percentages
  // of one target plan from this set's sales, appointments and customers.
  // months[0] is the plan's first month; its CZielPlan::GetMonthCount months
  // are computed as far as the span holds them, nothing past it is touched.
  // The months need not belong to this set (a dialog's working copy).
  void ComputeZielPlanActuals(std::span<CZielPlan> months);

  // Fills both periods for the mode from today's date, the business-year
  // month and (mode 0) the data range; a mode outside 0..6 changes nothing.
  void ComputeObservationPeriods(int mode, CDateWindow& bzr1, CDateWindow& bzr2) const;
  // The first and last day with data: purchase dates of the sales and dates
  // of the done appointments; today when there are none.
  void GetDataDateRange(CDatum& from, CDatum& to) const;
  // The second heading line of printouts: "Beobachtungszeitraum BZR1:  <BZR1>
  //  /  Vergleichszeitraum BZR2:  <BZR2>", each period as "dd.mm.yyyy bis
  // dd.mm.yyyy" (empty when the period is not valid).
  CStr GetPeriodText() const;

  // Adds a record to one of this set's slots (growing it by 50 when full) and
  // keeps the slot sorted; writes the databases of the flags when save is
  // set. Returns the flags.
  template <typename T>
  int InsertRecord(CRecordSlot<T>& slot, const T& record, bool save, int flags) {
    NoteDirectChanges();
    slot.Insert(record);
    NoteInserted(record);
    return FinishEdit(flags, save);
  }

  // The named inserts: InsertRecord on the record's slot with its flag, which
  // they return. Whether the save wrote the file: GetLastWrittenFlags.
  int InsertKunde(const CKunde& record, bool save);
  int InsertProdukt(const CProdukt& record, bool save);
  int InsertUmsatz(const CUmsatz& record, bool save);
  int InsertGruppe(const CGruppe& record, bool save);
  int InsertTermin(const CTermin& record, bool save);
  int InsertUrlaub(const CUrlaub& record, bool save);

  // ---- lists under the data filter (a negative mask, selector or mode: the
  // filter's; kDataFilter)
  int GetListCount(int kind) const;
  int CountBirthdays(int kundenMask) const;
  std::vector<CKunde> GetKundenListe(int kundenMask) const;
  std::vector<CProdukt> GetProduktListe(int produktMask) const;
  std::vector<CUmsatz> GetUmsatzListe(int kundenMask, int ageSelector) const;
  std::vector<CGebListe> GetGebListe(int kundenMask) const;
  std::vector<CGruppe> GetGruppenListe(int gruppenMask) const;
  std::vector<CKaufListe> GetKaufListe(int kundenMask, int ageSelector) const;
  std::vector<CKinder> GetKinderListe(int kinderMode, int kundenMask) const;
  std::vector<CTermin> GetTerminListe(int terminMask, int kundenMask, int ageSelector) const;
  std::vector<CUrlaub> GetUrlaubListe(int kundenMask, int ageSelector) const;
  std::vector<CZielPlan> GetZielPlanListe(int planMask) const;
  // The rows of the list of type T under the data filter (its fetch with every
  // selector kDataFilter), and the search and the extraction over them.
  template <typename T>
  std::vector<T> GetFilteredList() const {
    return RecordKind<T::kRecordType>::Fetch(*this);
  }
  template <typename T>
  std::vector<T> SearchRecords(const CSuchParam& param) const {
    return record_search::SearchRows(GetFilteredList<T>(), param);
  }
  template <typename T>
  std::vector<T> ExtractRecords(const CExtraktParam& param) const {
    return record_search::ExtractRows(GetFilteredList<T>(), param);
  }
  // The same lists as indexes of the records in their slot, in slot order.
  template <typename T>
  std::vector<int> GetFilteredIndexes() const {
    return list_extraction::GetListIndexes(*this, T::kRecordType);
  }
  template <typename T>
  std::vector<int> SearchIndexes(const CSuchParam& param) const {
    return KeepIndexes<T>(GetFilteredIndexes<T>(), record_search::RowSearch<T>(param));
  }
  template <typename T>
  std::vector<int> ExtractIndexes(const CExtraktParam& param) const {
    return KeepIndexes<T>(GetFilteredIndexes<T>(), record_search::RowExtraction<T>(param));
  }
  std::vector<CKaufListe> GetKaufListeOfKunde(int kundenNr, int ageSelector) const;
  std::vector<CKinder> GetKinderOfKunde(int kundenNr) const;
  std::vector<CTermin> GetTermineOfKunde(int kundenNr, int terminMask) const;
  std::vector<CUrlaub> GetUrlaubeOfKunde(int kundenNr) const;
  std::vector<CTerminCardRow> GetPresentedGruppen(int kundenNr, int gruppenMask) const;
  CStr GetGruppenSummaryCaption(int gruppenSelector) const;
  bool ReadKundenFile(const std::string& path, std::vector<CKunde>& records) const;
  bool ReadProdukteFile(const std::string& path, std::vector<CProdukt>& records) const;

  // ---- record edits with cascades and demo stock (RecordEdits.h); each returns
  // DatabaseFlags and, when save is set and it changed anything, saves those
  int ReplaceKunde(const CKunde& oldRecord, const CKunde& newRecord, bool save);
  int ReplaceProdukt(const CProdukt& oldRecord, const CProdukt& newRecord, bool save);
  int ReplaceUmsatz(const CUmsatz& oldRecord, const CUmsatz& newRecord, bool save);
  int ReplaceGruppe(const CGruppe& oldRecord, const CGruppe& newRecord, bool save);
  int ReplaceKind(const CKinder& oldRecord, const CKinder& newRecord, bool save);
  int ReplaceTermin(const CTermin& oldRecord, const CTermin& newRecord, bool save);
  int ReplaceUrlaub(const CUrlaub& oldRecord, const CUrlaub& newRecord, bool save);
  int DeleteKunde(const CKunde& record, bool save);
  int DeleteProdukt(const CProdukt& record, bool save);
  int DeleteUmsatz(const CUmsatz& record, bool save);
  int DeleteGruppe(const CGruppe& record, bool save);
  int DeleteKind(const CKinder& record, bool save);
  int DeleteTermin(const CTermin& record, bool save);
  int DeleteUrlaub(const CUrlaub& record, bool save);
  int DeleteZielPlan(const CZielPlan& record, bool save);
  int SetDemoStock(std::span<const CProdukt> products, bool save);
  int AddOrderToDemoStock(std::span<const CBestellPosition> positions, bool save);
  int AdjustDemoStock(const CStr& bestellNr, double quantity, bool save);

  // The change notice (see above).
  using ChangeListener = std::function<void(int flags)>;
  void AddChangeListener(ChangeListener listener);
  void NotifyChanged(int flags) const;

 private:
  friend class CEditTransaction;

  // What the open edit transactions gathered: how many are open (nested ones
  // join the outermost), the databases changed, those asked to be saved, and
  // whether anything was edited or saved at all.
  struct OpenEdit {
    int depth = 0;
    int changedFlags = 0;
    int saveFlags = 0;
    bool saveAsked = false;
    bool touched = false;
  };

  // What the derived data were last computed for: the day and the periods.
  struct DerivedFor {
    CDatum today;
    CDateWindow bzr1;
    CDateWindow bzr2;
  };

  int lastWrittenFlags_ = 0;
  OpenEdit openEdit_;
  DerivedChanges changes_;  // since the derived data were last computed
  SaveCheckScope checkScope_;  // since the last whole check
  // The slots' layout stamps as the last edit or derived pass left them: a
  // slot changed since by other means asks for the whole passes.
  std::array<unsigned, 8> knownStamps_{};
  DerivedFor derivedFor_;
  // The end of an edit that changed the databases of flags, in a transaction
  // of its own (which joins one that is open): saves them when asked (not
  // when nothing changed), then raises the notice once.
  int FinishEdit(int flags, bool save);
  // Adds an edit's or a save's flags to the open transaction.
  void JoinOpenEdit(int changedFlags, bool save, int saveFlags);
  // Checks and writes without the notice; the public operations raise it.
  bool Store(int flags);
  // The check of a save: over the sales the edits stored when nothing else
  // changed since a clean whole check, else the whole check.
  bool CheckForSave();
  // The slots' layout stamps now.
  std::array<unsigned, 8> SlotStamps();
  // Before an edit and a save: a slot whose stamp moved since the last edit
  // or derived pass was changed past the edits, so the whole passes are due.
  void NoteDirectChanges();
  void KeepStamps() { knownStamps_ = SlotStamps(); }
  // The derived data after loading and saving: the periods (the statistics
  // count over today's periods), the links, the statistics, the periods once more.
  // Only what the changes reach when nothing but the named edits changed
  // records since the last time, on the same day with the same periods.
  void Derive();
  bool CanDeriveChanges(const CDatum& today) const;
  void DeriveChanges(const CDatum& today);

  // The changes an edit of the record brings.
  void NoteInserted(const CKunde& record) { changes_.NoteKunde(record); }
  void NoteInserted(const CUmsatz& record) {
    changes_.NoteUmsatz(record);
    checkScope_.NoteSale(record);
  }
  void NoteInserted(const CGruppe& record) { changes_.NoteGruppe(record.GetGruppenNr()); }
  void NoteInserted(const CKinder& record) { changes_.NoteKind(record); }
  void NoteInserted(const CTermin& record) { changes_.NoteTermin(record); }
  void NoteInserted(const CUrlaub& record) { changes_.NoteUrlaub(record); }
  // A new product may take over sales from one whose number differs only in
  // case; plan months are saved with their plan.
  template <typename T>
  void NoteInserted(const T&) {
    changes_.MarkWhole();
  }
  // The record before and after an edit; whole when the edit reaches further.
  template <typename T>
  void NoteReplaced(const T& oldRecord, const T& newRecord, bool whole) {
    if (whole) changes_.MarkWhole();
    NoteInserted(oldRecord);
    NoteInserted(newRecord);
  }

  // The indexes whose records of T's slot pass the test.
  template <typename T, typename Test>
  std::vector<int> KeepIndexes(std::vector<int> indexes, const Test& test) const {
    const auto& slot = RecordKind<T::kRecordType>::Slot(*this);
    std::erase_if(indexes, [&](int i) { return !test(slot.At(i)); });
    return indexes;
  }

  std::vector<ChangeListener> changeListeners_;
};
