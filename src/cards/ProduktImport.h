#pragma once

#include <vector>

#include "CProduktImportItem.h"
#include "records/CProdukt.h"
#include "text/CStr.h"

class CDatabaseSet;
class CProduktArray;

// The product import's decisions that need none of its controls: the rows
// built from the file's products with their existing or new groups, the
// order numbers made unique, the counts and what the buttons may do, another
// group for marked rows, and the save of the products and new groups shown.
namespace produkt_import {

// The most products and product groups the database holds.
inline constexpr int kMaxProdukte = 10000000;
inline constexpr int kMaxGruppen = 9999;

// One row per product, in file order, with its existing group or the one the
// import creates ("Produktgruppe Nr. <n>"); a row whose order number the
// database or an earlier row uses is marked changed.
std::vector<CProduktImportItem> BuildRows(const CDatabaseSet& set, const std::vector<CProdukt>& produkte);
// Appends "#" to the changed rows' order numbers until each is used neither
// in the database nor by another row.
void MakeOrderNumbersUnique(const CProduktArray& stored, std::vector<CProduktImportItem>& rows);
// Gives the rows at the indexes the picked stored group.
void AssignGruppe(std::vector<CProduktImportItem>& rows, const std::vector<int>& indexes,
                  const CGruppe& picked);

// Counts over the shown rows: changed order numbers, distinct group numbers
// and those the database lacks, and whether the rows differ from the loaded
// ones (by order number, since the list sorts the shown rows).
struct ImportCounts {
  int changed = 0;
  int distinctGruppen = 0;
  int newGruppen = 0;
  bool differs = false;
};
ImportCounts Count(const CDatabaseSet& set, const std::vector<CProduktImportItem>& shown,
                   const std::vector<CProduktImportItem>& loaded);
// Whether the databases can take the shown products and their groups.
bool Fits(const CDatabaseSet& set, int shown, const ImportCounts& counts);
// Another group for the marked rows, while some are marked and the database
// has groups to pick from.
bool CanChangeGruppe(const CDatabaseSet& set, int marked);

// Stores the shown products, in list order, and the groups the database
// lacks, in one save; whether it was written and the groups stored.
struct SaveResult {
  bool saved = false;
  int gruppen = 0;
};
SaveResult Save(CDatabaseSet& set, const std::vector<CProduktImportItem>& shown);
// The message after the save; the one after a failed save.
CStr SavedText(int produkte, int gruppen);
inline constexpr const char* kFailedText = "Das Anlegen der Produkte und Produktgruppen ist fehlgeschlagen!";

}  // namespace produkt_import
