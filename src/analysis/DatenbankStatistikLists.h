#pragma once

#include <QtCore/qnamespace.h>
#include <array>
#include <vector>

#include "CDatenbankStatistik.h"
#include "CStatistikZeile.h"
#include "text/CStr.h"

class CDatFilter;

// The eight lists of the database statistics: their columns and their rows
// made from the counters.
namespace datenbank_statistik {

struct Column {
  CStr title;
  Qt::Alignment alignment;
  int width;
};

// The database a list counts, in the order of the lists.
enum class Database {
  kKunden,
  kProdukte,
  kUmsaetze,
  kGruppen,
  kKinder,
  kTermine,
  kZielPlaene,
  kUrlaube,
};

struct ListDef {
  Database database;   // what the list counts
  const char* prefix;  // of its layout in the profile
  const char* box;     // the title of its group box
  std::vector<Column> columns;
};

// In the order of Database: customers, products, sales, groups, children,
// appointments, target plans, holidays.
const std::array<ListDef, 8>& Lists();

// The rows of the database's list: the row title, then the counters in
// column order, counts "%d", amounts and units with two decimals (decimal
// comma).
std::vector<CStatistikZeile> Rows(Database database, const CDatenbankStatistik& s,
                                  const CDatFilter& filter);

}  // namespace datenbank_statistik
