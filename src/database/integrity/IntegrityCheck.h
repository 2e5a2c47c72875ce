#pragma once

#include <optional>
#include <span>
#include <vector>

#include "database/integrity/IntegrityLookups.h"
#include "database/slots/CRecordSlot.h"
#include "records/CDatum.h"
#include "text/CStr.h"

class CDatabaseData;
class CGruppe;
class CKinder;
class CKunde;
class CProdukt;
class CTermin;
class CUmsatz;
class CUrlaub;
class CZielPlan;

// The integrity check of the eight databases: capacities, records that fail
// their own validity test, keys given twice, references to records that do
// not exist, two appointments of one customer on one day and target plans
// whose months do not line up. Each finding is shown at once in a box; OK
// goes on with the next test, any other answer stops the check. It only
// reports and never changes a record.
//
// Most checks find nothing, so the tests first run without showing anything,
// over chunks of records, on several threads when the databases are large.
// Only when that finds something do the same tests run again from the start
// on the calling thread, showing every finding in order. Both runs go through
// the one set of tests below, so the first finds a fault whenever the second
// would show one.
//
// The look-ups the tests need are built once per run, so the check stays
// O(n log n).
class IntegrityCheck {
 public:
  // Records per chunk of the silent run.
  static constexpr int kChunkRecords = 4096;
  // Databases with fewer records than this in all are checked on the calling
  // thread alone.
  static constexpr int kThreadedFrom = 20000;

  explicit IntegrityCheck(const CDatabaseData& set);
  // With another chunk size and threading limit (for tests).
  IntegrityCheck(const CDatabaseData& set, int chunkRecords, int threadedFrom);

  // Examines the databases in slot order; true when nothing was found.
  bool Run();
  // The check of a save whose only changes since a clean whole check are
  // these sales (as stored): the capacities and the sales' own tests. When
  // they find anything, the whole check runs and shows its findings.
  bool RunOnSales(std::span<const CUmsatz> sales);

 private:
  struct Chunk {
    int type;
    int from;
    int to;
  };

  // Whether no test finds anything; shows nothing.
  bool IsClean();
  // The records of every database in chunks, in check order.
  std::vector<Chunk> Chunks() const;
  // Whether no database holds more records than it may.
  bool CapacitiesFit() const;
  // The records of one database; of all.
  int RecordCount(int type) const;
  int RecordCount() const;
  // Runs every test in order and shows each finding; true when nothing was
  // found, false as well when the user stopped the check.
  bool ShowFindings() const;

  // Calls f with the slot of the record type and returns what it returns.
  template <typename F>
  bool WithSlot(int type, F f) const;

  // The tests below take a sink that receives each test's outcome:
  // sink.Report(fault, makeText) is false when the run is to stop there.
  template <typename Sink, typename T>
  bool CheckCapacity(Sink& sink, const CRecordSlot<T>& slot) const;
  // For records from .. to - 1: the validity test followed by the database's
  // own tests.
  template <typename Sink, typename T>
  bool CheckRecords(Sink& sink, const CRecordSlot<T>& slot, int from, int to) const;

  template <typename Sink>
  bool Test(Sink& sink, const CKunde& kunde, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CProdukt& produkt, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CUmsatz& umsatz, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CGruppe& gruppe, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CKinder& kind, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CTermin& termin, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CUrlaub& urlaub, int i) const;
  template <typename Sink>
  bool Test(Sink& sink, const CZielPlan& plan, int i) const;

  // The link finding of record i when no customer has its customer number.
  template <typename Sink, typename T>
  bool CustomerLink(Sink& sink, int i, const T& record) const;
  // The link finding of record i for each number of the list that no
  // product group has.
  template <typename Sink, typename List>
  bool GroupLinks(Sink& sink, int type, int i, const List& numbers, int labelField) const;

  const CDatabaseData& set_;
  int chunkRecords_;
  int threadedFrom_;
  std::optional<IntegrityLookups> lookups_;
};
