// pelk-bench: the program's whole-database work on generated data of one
// scale, beside the floors of the machine (reading and writing the files'
// bytes) and an SQLite peer of the sales list. Run once per scale:
//
//   pelk-bench --scale S|L|XL [--data DIR] [Google Benchmark options]
//
// The data are generated into a temporary folder before anything is timed
// (fixed seed, today 15 June 2026) and removed at the end; --data takes the
// files of a folder instead (pelk-generate writes them), which is only read.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "ListSorting.h"
#include "SalesConditions.h"
#include "SqlitePeer.h"
#include "ToolPlatform.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/DatabaseFlags.h"
#include "database/derived/PeriodStatistics.h"
#include "database/derived/ZielPlanActuals.h"
#include "text/Comparison.h"
#include "records/SafeFileWriter.h"
#ifdef PELK_BENCH_ANALYSIS
#include "analysis/CDatenbankStatistik.h"
#include "analysis/CKundenAnalyse.h"
#include "analysis/PerformanceTables.h"
#include "analysis/ReminderLists.h"
#include "analysis/TopKundenList.h"
#endif

namespace {

constexpr std::uint64_t kSeed = 20260615;
constexpr LocalTime kToday{2026, 6, 15, 0, 0, 0};
constexpr double kMiB = 1024.0 * 1024.0;

// Everything the benchmarks of one run share.
struct Run {
  std::string scaleName;
  ToolPlatform* platform = nullptr;
  std::filesystem::path root;  // removed at the end
  std::string dataDir;         // the generated files, only read
  std::string editDir;         // a copy the edit cycle writes to
  std::string floorDir;        // where the write floor writes
  std::unique_ptr<CDatabaseSet> set;      // loaded from dataDir, filter open
  std::unique_ptr<CDatabaseSet> editSet;  // loaded from editDir
  std::unique_ptr<SqlitePeer> peer;
  std::size_t firstStartPeak = 0;  // VmHWM after the run's first cold start
};

Run& TheRun() {
  static Run run;
  return run;
}

// The lists show every status, all years and all children, so that each list
// holds every row its databases give (the sales list all the sales).
void OpenDataFilter(CDatFilter& filter) {
  filter.SetKunFilter(16383);
  filter.SetProFilter(3);
  filter.SetGrpFilter(3);
  filter.SetTerFilter(15);
  filter.SetZplFilter(7);
  filter.SetDaltModus(CDatFilter::kAllData);
  filter.SetKinderModus(2);
}

// Loads a set from a folder; nothing when loading did not pass cleanly.
std::unique_ptr<CDatabaseSet> LoadSet(const std::string& dir) {
  auto set = std::make_unique<CDatabaseSet>();
  set->SetProgramDir(dir);
  if (set->LoadDatabases() != CDatabaseSet::LoadOutcome::kLoaded) return nullptr;
  return set;
}

// The shared loaded set; nothing (and the benchmark skipped) when it failed.
CDatabaseSet* SharedSet(benchmark::State& state) {
  Run& run = TheRun();
  if (!run.set) {
    run.set = LoadSet(run.dataDir);
    if (run.set) OpenDataFilter(run.set->DatFilter);
  }
  if (!run.set) state.SkipWithError("loading the generated data failed");
  return run.set.get();
}

bool NoBoxShown(benchmark::State& state) {
  if (TheRun().platform->Boxes().empty()) return true;
  state.SkipWithError("a message box was shown");
  return false;
}

int CountRecords(CDatabaseSet& set) {
  int count = 0;
  set.ForEachSlot([&](auto& slot) { count += slot.GetCount(); });
  return count;
}

// The number of records of each database, by the names the table gives the
// data a row walks.
std::vector<std::pair<const char*, int>> CountsByKind(const CDatabaseSet& set) {
  return {{"customers", set.Kunden.GetCount()},   {"products", set.Produkte.GetCount()},
          {"sales", set.Umsaetze.GetCount()},     {"groups", set.Gruppen.GetCount()},
          {"children", set.Kinder.GetCount()},    {"appointments", set.Termine.GetCount()},
          {"vacations", set.Urlaube.GetCount()},  {"plans", set.ZielPlaene.GetCount()}};
}

// ---- the program's work

// Start of the program: the eight files read, checked and derived.
void ColdStart(benchmark::State& state) {
  Run& run = TheRun();
  int records = 0;
  std::vector<std::pair<const char*, int>> counts;
  bool loaded = true;
  for (auto _ : state) {
    auto set = LoadSet(run.dataDir);
    state.PauseTiming();
    // The peak of one start, as the program has it. Later starts (this
    // benchmark is called more than once) add what the allocator keeps of
    // the ones before, each thread's arena its own.
    if (run.firstStartPeak == 0) run.firstStartPeak = bench_support::PeakResidentBytes();
    loaded = set != nullptr;
    if (set) {
      records = CountRecords(*set);
      counts = CountsByKind(*set);
    }
    set.reset();  // freeing the records is not part of the start
    state.ResumeTiming();
    if (!loaded) break;
  }
  if (!loaded) {
    state.SkipWithError("loading the generated data failed");
    return;
  }
  if (!NoBoxShown(state)) return;
  state.counters["records"] = records;
  for (const auto& [kind, count] : counts) state.counters[kind] = count;
  // Registered first, so the peak is that of loading the set.
  state.counters["peak_rss_mb"] = static_cast<double>(run.firstStartPeak) / kMiB;
}

void IntegrityCheck(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  for (auto _ : state) {
    if (!set->CheckDatabases()) {
      state.SkipWithError("the check failed");
      break;
    }
  }
  NoBoxShown(state);
}

void DerivedPass(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  for (auto _ : state) {
    set->ComputeObservationPeriods(set->BzrMode, set->BZR1, set->BZR2);
    set->RelinkRecords();
    set->ComputeStatistics();
  }
  NoBoxShown(state);
}

// The parts of the derived pass, each alone.
void DerivedPart(benchmark::State& state, void (*part)(CDatabaseSet&)) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  for (auto _ : state) part(*set);
  NoBoxShown(state);
}

void Relink(CDatabaseSet& set) { set.RelinkRecords(); }
void PeriodStatistics(CDatabaseSet& set) { period_statistics::Compute(set); }
void PlanActuals(CDatabaseSet& set) {
  zielplan_actuals::ComputeEveryPlan(set, CDatum::GetToday(true));
}

// The sales file written by safe replace with the program's writer: the
// records serialised, written and synced, nothing checked or derived.
void WriteSales(benchmark::State& state) {
  Run& run = TheRun();
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const std::string target = run.floorDir + "/pelkums.dat";
  for (auto _ : state) {
    if (!WriteDatabase(set->Umsaetze, target)) {
      state.SkipWithError("writing the sales failed");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}

// One sale changed and saved: the check, the sales file written by safe
// replace and the derived pass. The sale's units flip between two values.
// After each cycle, untimed, the write floor's work: the file's bytes written
// by safe replace. Its mean time is the counter `floor_ms`, the floor taken
// in the same state of the system's memory and disk as the cycles.
void EditCycle(benchmark::State& state) {
  Run& run = TheRun();
  if (!run.editSet) run.editSet = LoadSet(run.editDir);
  if (!run.editSet) {
    state.SkipWithError("loading the copy for editing failed");
    return;
  }
  CDatabaseSet& set = *run.editSet;
  CUmsatz current = set.Umsaetze.At(set.Umsaetze.GetCount() / 2);
  CUmsatz other = current;
  other.SetEinheiten(current.GetEinheiten() + 1);
  const std::string bytes = bench_support::ReadFileBytes(set.PathOf(kUmsatz));
  const std::string floorTarget = run.floorDir + "/pelkums-paired.dat";
  double floorSeconds = 0;
  for (auto _ : state) {
    if (set.ReplaceUmsatz(current, other, true) != kDbUmsaetze) {
      state.SkipWithError("the sale was not replaced");
      break;
    }
    std::swap(current, other);
    state.PauseTiming();
    const auto start = std::chrono::steady_clock::now();
    SafeFileWriter::WriteFile(floorTarget, bytes);
    floorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  if (!NoBoxShown(state)) return;
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(set.PathOf(kUmsatz)));
  if (state.iterations() > 0) {
    state.counters["floor_ms"] = floorSeconds * 1e3 / static_cast<double>(state.iterations());
  }
}

void BuildList(benchmark::State& state, int kind) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  int rows = 0;
  const std::size_t touchedBefore = bench_support::FirstTouchedBytes();
  for (auto _ : state) {
    rows = list_sorting::BuildSortedList(*set, kind);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = rows;
  // The memory new to the process at each build, as the system counts its
  // first touches: the allocator keeps freed blocks for reuse up to a size
  // it learns, so the same list's rows may be fresh at one scale and reused
  // at another.
  if (state.iterations() > 0) {
    state.counters["fresh_bytes"] = static_cast<double>(bench_support::FirstTouchedBytes() - touchedBefore) /
                                    static_cast<double>(state.iterations());
  }
}

// The sale in the middle of the slot names the wanted customer.
CStr WantedName(const CDatabaseSet& set) {
  return set.Umsaetze.At(set.Umsaetze.GetCount() / 2).GetNachname();
}

// A search for a last name: the condition test (equal, ignoring case) over every sale.
void SalesConditionTest(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const sales_conditions::Condition condition{CUmsatz::kFieldNachname, kOpEqual, WantedName(*set)};
  int found = 0;
  for (auto _ : state) {
    found = sales_conditions::CountMatches(*set, condition);
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = found;
}

// An extraction of three AND-ed conditions over every sale: bought this
// year or last, a unit price of at least 20, another customer's last name.
void SalesExtraction(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const sales_conditions::Condition conditions[] = {
      {CUmsatz::kFieldKaufDatum, kOpGreaterEqual, CStr("01.01.2025")},
      {CUmsatz::kFieldVerkaufsPreis, kOpGreaterEqual, CStr("20")},
      {CUmsatz::kFieldNachname, kOpNotEqual, WantedName(*set)},
  };
  std::size_t rows = 0;
  for (auto _ : state) {
    rows = sales_conditions::ExtractMatching(*set, conditions).size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  // The copies are memory new to the process at each run.
  state.counters["fresh_bytes"] = static_cast<double>(rows * sizeof(CUmsatz));
}

// The customer import's insertion of up to 10,000 customers (as many as the
// database still takes): their new numbers from one walk over the numbers of
// the database, one append and one sort. The save is WriteSales' kind of work.
void ImportKunden(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const int room = DatabaseCapacities[kKunde] - set->Kunden.GetCount();
  const int count = std::min({10000, set->Kunden.GetCount(), room});
  std::vector<CKunde> imported(set->Kunden.Block().begin(),
                               set->Kunden.Block().begin() + count);
  for (auto _ : state) {
    state.PauseTiming();
    CKundeArray kunden = set->Kunden;
    state.ResumeTiming();
    const std::vector<int> numbers = kunden.NextFreeNumbers(count);
    for (std::size_t i = 0; i < imported.size(); ++i) imported[i].SetKundenNr(numbers[i]);
    kunden.InsertAll(imported);
    benchmark::DoNotOptimize(kunden.GetCount());
  }
  state.counters["rows"] = count;
}

// ---- the floors

// The eight files' bytes read into memory.
void ReadFloor(benchmark::State& state) {
  const std::vector<std::string> paths = bench_support::DatabasePaths(TheRun().dataDir);
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : paths) bytes += bench_support::ReadFileBytes(path).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The sales file's bytes written by safe replace, synced.
void WriteFloor(benchmark::State& state) {
  Run& run = TheRun();
  const std::string bytes =
      bench_support::ReadFileBytes(bench_support::DatabasePaths(run.dataDir)[kUmsatz]);
  const std::string target = run.floorDir + "/pelkums.dat";
  for (auto _ : state) SafeFileWriter::WriteFile(target, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The bytes of the customers' records copied into memory new from the system,
// as building their list does: the floor of that list. Memory of this size is
// new to the process each time, with a page fault per page, once it is larger
// than what the allocator keeps for reuse.
void CopyFloor(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const auto bytes = static_cast<std::size_t>(set->Kunden.GetCount()) * sizeof(CKunde);
  const auto* records = reinterpret_cast<const char*>(set->Kunden.Block().data());
  for (auto _ : state) {
    const auto copy = std::make_unique_for_overwrite<char[]>(bytes);
    std::memcpy(copy.get(), records, bytes);
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// As many bytes as the eight files hold, new from the allocator, one byte
// written per page: what memory costs at its first touch. A block of this
// size comes new from the system with a page fault per page once it is
// larger than what the allocator keeps for reuse; the loader and every large
// copy pay this.
void FreshFloor(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const std::string& path : bench_support::DatabasePaths(TheRun().dataDir)) {
    bytes += std::filesystem::file_size(path);
  }
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  for (auto _ : state) {
    const auto block = std::make_unique_for_overwrite<char[]>(bytes);
    for (std::size_t at = 0; at < bytes; at += page) block[at] = 1;
    benchmark::DoNotOptimize(block.get());
    benchmark::ClobberMemory();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The status of every record of the slot read in slot order (with what
// read takes of it): the floor of any pass over those records. Their memory
// outgrows the processor's caches between the scales, so that each record
// then costs a trip to the memory.
template <typename T, typename Read>
void WalkRecords(benchmark::State& state, const CRecordSlot<T>& slot, Read read) {
  std::int64_t sum = 0;
  for (auto _ : state) {
    sum = 0;
    for (const T& record : slot.Block()) sum += record.GetStatus() + read(record);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["records"] = slot.GetCount();
  state.counters["bytes"] = static_cast<double>(slot.Block().size() * sizeof(T));
}

template <typename T>
int Nothing(const T&) {
  return 0;
}

void WalkCustomers(benchmark::State& state) {
  if (CDatabaseSet* set = SharedSet(state)) WalkRecords(state, set->Kunden, Nothing<CKunde>);
}

// A customer's dates lie further into the record than its status, on
// another of its cache lines: a pass that tests one of them (as a reminder
// does) reads two lines of each record, which at XL cost far more than one.
void WalkCustomerDates(benchmark::State& state) {
  if (CDatabaseSet* set = SharedSet(state)) {
    WalkRecords(state, set->Kunden, [](const CKunde& kunde) {
      return static_cast<int>(kunde.GetHochzeitsdatum().IsValid());
    });
  }
}

// An appointment's status and its date: what a reminder of appointments
// tests of each before it takes one.
void WalkAppointments(benchmark::State& state) {
  if (CDatabaseSet* set = SharedSet(state)) {
    WalkRecords(state, set->Termine, [](const CTermin& termin) {
      return static_cast<int>(termin.GetDatum().IsValid());
    });
  }
}

void WalkSales(benchmark::State& state) {
  if (CDatabaseSet* set = SharedSet(state)) WalkRecords(state, set->Umsaetze, Nothing<CUmsatz>);
}

// ---- the peer

void SqliteUmsatzListe(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  Run& run = TheRun();
  if (!run.peer) run.peer = std::make_unique<SqlitePeer>(*set);
  const CDatFilter& filter = set->DatFilter;
  const int expected = set->GetListCount(kUmsatz);
  SqlitePeer::Result result;
  for (auto _ : state) {
    result = run.peer->QueryUmsatzListe(filter.GetKunFilter(), filter.GetFromYear(-1),
                                        filter.GetToYear(-1));
    benchmark::DoNotOptimize(result);
  }
  if (result.rows != expected) state.SkipWithError("SQLite gave another number of rows");
  state.counters["rows"] = result.rows;
}

#ifdef PELK_BENCH_ANALYSIS
// ---- the analyses' computations

// Both performance tables: the data range, one pass over the sales and one
// over the appointments.
void PerformanceIndicators(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  std::size_t months = 0;
  for (auto _ : state) {
    const PerformanceTables tables = BuildPerformanceTables(*set);
    months = tables.monthly.size();
    benchmark::DoNotOptimize(tables);
  }
  NoBoxShown(state);
  state.counters["months"] = static_cast<double>(months);
}

// The database statistics: one pass over each database and the two
// statistics runs around the count.
void DatabaseStatistics(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  for (auto _ : state) benchmark::DoNotOptimize(CountDatenbankStatistik(*set));
  NoBoxShown(state);
}

// The top customer list of the product group with the most buyers in BZR1:
// one pass over the sales.
void TopCustomers(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  top_kunden::Subject subject;
  subject.kind = kGruppe;
  for (int i = 0; i < set->Gruppen.GetCount(); ++i) {
    const CGruppe& gruppe = set->Gruppen.At(i);
    if (gruppe.GetKundenBzr1() > subject.gruppe.GetKundenBzr1()) subject.gruppe = gruppe;
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    const std::vector<CTopKundenEntry> list = top_kunden::BuildEntries(*set, subject);
    entries = list.size();
    benchmark::DoNotOptimize(list);
  }
  NoBoxShown(state);
  state.counters["entries"] = static_cast<double>(entries);
}

// The number of the customer with the most sales: the longest run of the
// sales, which are sorted by customer number.
int KundeWithMostSales(const CDatabaseSet& set) {
  int best = 0, bestCount = 0;
  for (int i = 0; i < set.Umsaetze.GetCount();) {
    const int kundenNr = set.Umsaetze.At(i).GetKundenNr();
    const int count = set.Umsaetze.CountRecordsByKey(kundenNr);
    if (count > bestCount) {
      best = kundenNr;
      bestCount = count;
    }
    i += std::max(count, 1);
  }
  return best;
}

// The customer analysis of the customer with the most sales, as the window
// loads it on a screen 1920 pixels wide: rows, sales, chart period and the
// day entries with her events.
void CustomerAnalysis(benchmark::State& state) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const CKunde kunde = set->Kunden.GetByNumber(KundeWithMostSales(*set));
  const CDatum now(kToday.year, kToday.month, kToday.day, 10, 0, 0);
  CKundenAnalyse analyse;
  for (auto _ : state) {
    analyse.Load(*set, kunde, set->DatFilter.GetGrpFilter(), now, 1920);
    benchmark::DoNotOptimize(analyse);
  }
  NoBoxShown(state);
  std::size_t sales = 0;
  for (const CKundenAnalyseRow& row : analyse.GetRows()) sales += row.Umsaetze.size();
  state.counters["rows"] = static_cast<double>(analyse.GetRows().size());
  state.counters["sales"] = static_cast<double>(sales);
  state.counters["days"] = analyse.GetTags().GetSize();
}

// One reminder kind's rows with its default day window and statuses, as the
// reminder window selects them at each activation.
void ReminderKind(benchmark::State& state, int kind) {
  CDatabaseSet* set = SharedSet(state);
  if (set == nullptr) return;
  const ReminderSettings defaults;
  const auto k = static_cast<std::size_t>(kind);
  const CDatum today(kToday.year, kToday.month, kToday.day);
  int rows = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const ReminderRows selected = SelectReminderRows(*set, kind, defaults.daysBefore[k],
                                                     defaults.daysAfter[k], defaults.statusMask[k], today);
    rows = ReminderRowCount(selected);
    bytes = std::visit([](const auto& r) { return r.size() * sizeof(r.front()); }, selected);
    benchmark::DoNotOptimize(selected);
  }
  NoBoxShown(state);
  state.counters["rows"] = rows;
  // The rows are copies in memory new to the process at each selection.
  state.counters["fresh_bytes"] = static_cast<double>(bytes);
}
#endif

// ---- the run

constexpr int kLeastIterationsAtXl = 3;
constexpr double kWriteWarmUpSeconds = 3;

void Register() {
  const auto add = [](const std::string& name, auto function) {
    return benchmark::RegisterBenchmark(name.c_str(), function)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  // At XL one start or read outlasts the minimum time: a fixed few
  // iterations instead of a single one.
  const auto fewAtXl = [](benchmark::internal::Benchmark* row) {
    if (TheRun().scaleName == "XL") row->Iterations(kLeastIterationsAtXl);
  };
  fewAtXl(add("ColdStart", ColdStart));
  fewAtXl(add("ReadFloor", ReadFloor));
  add("IntegrityCheck", IntegrityCheck);
  add("DerivedPass", DerivedPass);
  add("DerivedPass/Relink", [](benchmark::State& state) { DerivedPart(state, Relink); });
  add("DerivedPass/PeriodStatistics",
      [](benchmark::State& state) { DerivedPart(state, PeriodStatistics); });
  add("DerivedPass/PlanActuals", [](benchmark::State& state) { DerivedPart(state, PlanActuals); });
  // A file written anew takes as much new page cache as it holds; on a
  // virtual machine that memory may not be backed by the host yet, and its
  // first use then costs far more than the program's work. The rows that
  // write the sales file, and their floor, are timed after a warm-up, once
  // the system hands out the memory the replaced files gave back.
  const auto warmWrites = [](benchmark::internal::Benchmark* row) {
    row->MinWarmUpTime(kWriteWarmUpSeconds);
  };
  warmWrites(add("EditCycle", EditCycle));
  warmWrites(add("WriteSales", WriteSales));
  add("ImportKunden", ImportKunden);
  warmWrites(add("WriteFloor", WriteFloor));
  add("CopyFloor", CopyFloor);
  add("FreshFloor", FreshFloor);
  add("WalkFloor/Customers", WalkCustomers);
  add("WalkFloor/CustomerDates", WalkCustomerDates);
  add("WalkFloor/Appointments", WalkAppointments);
  add("WalkFloor/Sales", WalkSales);
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    add(std::string("List/") + list_sorting::ListName(kind),
        [kind](benchmark::State& state) { BuildList(state, kind); });
  }
  add("SqliteUmsatzListe", SqliteUmsatzListe);
  add("SalesConditionTest", SalesConditionTest);
  add("SalesExtraction", SalesExtraction);
#ifdef PELK_BENCH_ANALYSIS
  add("Analysis/PerformanceIndicators", PerformanceIndicators);
  add("Analysis/DatabaseStatistics", DatabaseStatistics);
  add("Analysis/TopCustomers", TopCustomers);
  add("Analysis/CustomerAnalysis", CustomerAnalysis);
  for (int kind = 0; kind < kReminderKindCount; ++kind) {
    add("Reminder/" + std::to_string(kind),
        [kind](benchmark::State& state) { ReminderKind(state, kind); });
  }
#endif
}

// Generates the data of the scale, or takes those of an existing folder.
bool Prepare(Run& run, const DataScale& scale, const std::optional<std::string>& existing) {
  const CDatum today(kToday.year, kToday.month, kToday.day);
  run.root = std::filesystem::temp_directory_path() /
             ("pelk-bench-" + run.scaleName + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(run.root);
  run.dataDir = existing ? *existing : (run.root / "data").string();
  run.editDir = (run.root / "edit").string();
  run.floorDir = (run.root / "floor").string();
  std::filesystem::create_directories(run.floorDir);
  return (existing ||
          bench_support::GenerateInChildProcess(DataGenerator(kSeed, scale, today), run.dataDir)) &&
         bench_support::CopyDatabaseFiles(run.dataDir, run.editDir);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::optional<std::string> name = bench_support::Argument(argc, argv, "--scale");
  const std::optional<std::string> data = bench_support::Argument(argc, argv, "--data");
  const std::optional<DataScale> scale = name ? DataScale::ByName(*name) : std::nullopt;
  if (!scale) {
    std::fputs("usage: pelk-bench --scale S|L|XL [--data DIR] [benchmark options]\n", stderr);
    return 2;
  }
  ToolPlatform platform(false, kToday);
  Run& run = TheRun();
  run.scaleName = *name;
  run.platform = &platform;
  int result = 0;
  try {
    if (!Prepare(run, *scale, data)) {
      std::fputs("pelk-bench: the data could not be generated\n", stderr);
      result = 1;
    } else {
      benchmark::AddCustomContext("scale", run.scaleName);
      Register();
      benchmark::RunSpecifiedBenchmarks();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pelk-bench: %s\n", e.what());
    result = 1;
  }
  run.peer.reset();
  run.set.reset();
  run.editSet.reset();
  std::error_code error;
  std::filesystem::remove_all(run.root, error);
  benchmark::Shutdown();
  return result;
}
