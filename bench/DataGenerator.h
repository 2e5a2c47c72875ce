#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "database/set/CDatabaseSet.h"
#include "records/CDatum.h"

// How many records each database of generated data holds.
struct DataScale {
  int kunden = 0;
  int umsaetze = 0;
  int termine = 0;
  int produkte = 0;
  int gruppen = 0;
  int kinder = 0;
  int urlaube = 0;
  int zielPlaene = 0;   // plans, each a run of month records
  int planMonate = 12;  // months of each plan (1..60)

  // A consultant's data: 500 customers, 5,000 sales.
  static DataScale Small();
  // A large business: 10,000 customers, 200,000 sales.
  static DataScale Large();
  // Every customer number in use and a million sales; the other databases
  // at five times their large counts.
  static DataScale ExtraLarge();
  // "S", "L" or "XL"; nothing for any other name.
  static std::optional<DataScale> ByName(std::string_view name);

  // The number of target-plan month records.
  int ZielPlanRecords() const { return zielPlaene * planMonate; }
};

// Generates consistent, realistic data for benchmarks and tests: the same
// seed, scale and day give the same records on every machine. The data pass
// the integrity check: every record valid, keys unique, every link to an
// existing record, at most one appointment per customer and day, plans with
// unique names and months in sequence.
//
// Dates spread over the six years before the given day and a few months after
// it (planned appointments, vacations). Only the stored fields are filled; the
// derived ones (copies from linked records, statistics) follow from the
// program's derived-data pass after loading or saving.
class DataGenerator {
 public:
  DataGenerator(std::uint64_t seed, const DataScale& scale, const CDatum& today);

  // Replaces the eight databases of the set by generated ones. Building
  // records that carry dates needs the platform's clock installed.
  void Fill(CDatabaseSet& set) const;

  // Generates into a new database set whose program directory is dir (made
  // when missing) and writes the eight files with the program's writer.
  // False when anything was not written; the reasons went to the installed
  // prompts.
  bool WriteFiles(const std::string& dir) const;

 private:
  std::uint64_t seed_;
  DataScale scale_;
  CDatum today_;
};
