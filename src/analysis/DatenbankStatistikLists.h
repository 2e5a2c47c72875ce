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

struct ListDef {
  int id;              // the list control
  const char* prefix;  // of its layout in the profile
  const char* box;     // the title of its group box
  std::vector<Column> columns;
};

// In control order 1300 to 1307.
const std::array<ListDef, 8>& Lists();

// The rows of the list with the id: the row title, then the counters in
// column order, counts "%d", amounts and units with two decimals (decimal
// comma); none for another id.
std::vector<CStatistikZeile> Rows(int listId, const CDatenbankStatistik& s,
                                  const CDatFilter& filter);

}  // namespace datenbank_statistik
