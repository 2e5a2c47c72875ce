#pragma once

#include "CGruppeArray.h"
#include "CKinderArray.h"
#include "CKundeArray.h"
#include "CProduktArray.h"
#include "CTerminArray.h"
#include "CUmsatzArray.h"
#include "CUrlaubArray.h"
#include "CZielPlanArray.h"
#include "RecordKinds.h"
#include "RecordSearch.h"
#include "records/CBestellPosition.h"
#include "records/CDatFilter.h"
#include "records/CDateWindow.h"
#include "records/CExtraktParam.h"
#include "records/CGebListe.h"
#include "records/CKaufListe.h"
#include "records/CSuchParam.h"
#include "records/CTerminCardRow.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// All the consultant's data while the program runs: the eight databases as
// sorted slots, the data filter the lists apply, and the two observation
// periods with the settings that define them.
class CDatabaseSet {
 public:
  // Observation-period modes run from 0 to 6; 5 is the default.
  static constexpr int kDefaultBzrMode = 5;

  // Empty slots; the data filter, the period mode and the business-year
  // month from the profile.
  CDatabaseSet();

  // What loading the databases ends in.
  enum class LoadOutcome {
    kLoaded,      // every file read and the check passed
    kIncomplete,  // a file failed or the check failed, and the user goes on
    kEndProgram,  // the check failed and the user chose to end the program
  };

  // The folder of the database files, ending in "/".
  const std::string& GetProgramDir() const { return programDir_; }
  void SetProgramDir(const std::string& dir);
  // The path of a database's file in the program directory.
  std::string PathOf(int recordType) const;

  // Reads all eight files, checks them and derives the computed data. A
  // folder without any database file is a new installation: the eight
  // empty files are written first.
  LoadOutcome LoadDatabases();
  // Checks all databases and, when the check passes, writes the flagged
  // ones together (none is replaced unless all could be written); then
  // derives the computed data again. False when anything was not written.
  bool SaveDatabases(int flags);
  // The flags of the files the last save wrote; 0 after a refused check.
  int GetLastWrittenFlags() const { return lastWrittenFlags_; }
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

  // Calls f with each of the eight slots in slot order.
  template <typename F>
  void ForEachSlot(F&& f) {
    f(Kunden);
    f(Produkte);
    f(Umsaetze);
    f(Gruppen);
    f(Kinder);
    f(Termine);
    f(Urlaube);
    f(ZielPlaene);
  }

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
    slot.Insert(record);
    if (save) SaveDatabases(flags);
    return flags;
  }

  // ---- lists under the data filter (a negative mask, selector or mode: the filter's)
  // The mask, selector or mode that stands for the data filter's.
  static constexpr int kDataFilter = -1;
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
  // selector -1), and the search and the extraction over them.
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
  std::vector<CKaufListe> GetKaufListeOfKunde(int kundenNr, int ageSelector) const;
  std::vector<CKinder> GetKinderOfKunde(int kundenNr) const;
  std::vector<CTermin> GetTermineOfKunde(int kundenNr, int terminMask) const;
  std::vector<CUrlaub> GetUrlaubeOfKunde(int kundenNr) const;
  std::vector<CTerminCardRow> GetPresentedGruppen(int kundenNr, int gruppenMask) const;
  CStr GetGruppenSummaryCaption(int gruppenSelector) const;
  bool ReadKundenFile(const std::string& path, std::vector<CKunde>& records) const;
  bool ReadProdukteFile(const std::string& path, std::vector<CProdukt>& records) const;

  // ---- record edits with cascades and demo stock (RecordEdits.h); each returns DatabaseFlags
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

  CKundeArray Kunden;
  CProduktArray Produkte;
  CUmsatzArray Umsaetze;
  CGruppeArray Gruppen;
  CKinderArray Kinder;
  CTerminArray Termine;
  CUrlaubArray Urlaube;
  CZielPlanArray ZielPlaene;

  // The change notice: every insert, replace, delete, import and save of the
  // set calls each listener with the flags of the databases it touched
  // (kDbAll when it cannot tell), after the data changed.
  using ChangeListener = std::function<void(int flags)>;
  void AddChangeListener(ChangeListener listener);
  void NotifyChanged(int flags) const;

  CDatFilter DatFilter;
  int BzrMode = kDefaultBzrMode;
  CDateWindow BZR1;  // observation period
  CDateWindow BZR2;  // comparison period
  int GJMonat = 1;   // first month of the business year

 private:
  std::string programDir_;
  int lastWrittenFlags_ = 0;
  std::vector<ChangeListener> changeListeners_;
};
