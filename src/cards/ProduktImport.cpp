#include "ProduktImport.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/DatabaseFlags.h"

namespace produkt_import {

namespace {

// The group the import creates for a group number the database lacks.
CGruppe NewGruppe(const CGruppeArray& gruppen, short gruppenNr) {
  CGruppe gruppe = gruppen.NewGruppe(nullptr);
  gruppe.SetGruppenNr(gruppenNr);
  gruppe.SetName(CStr("Produktgruppe Nr. ") + CStr::CStr_FromInt(gruppenNr, "%d"));
  return gruppe;
}

// "ein Produkt"/"<n> Produkte" style counts of the success text.
CStr ProduktCount(int count) {
  return count == 1 ? CStr("wurde ein Produkt")
                    : CStr("wurden ") + CStr::CStr_FromInt(count, "%d") + CStr(" Produkte");
}

CStr GruppenCount(int count) {
  return count == 1 ? CStr("eine Produktgruppe") : CStr::CStr_FromInt(count, "%d") + CStr(" Produktgruppen");
}

// Whether the shown rows differ from the loaded ones, each compared with the
// loaded row of its order number (unique among the rows).
bool Differs(const std::vector<CProduktImportItem>& shown, const std::vector<CProduktImportItem>& loaded) {
  if (shown.size() != loaded.size()) return true;
  std::map<std::string, const CProduktImportItem*> byNumber;
  for (const CProduktImportItem& row : loaded) byNumber.emplace(row.Produkt.GetBestellNr().Bytes(), &row);
  return std::any_of(shown.begin(), shown.end(), [&](const CProduktImportItem& row) {
    const auto found = byNumber.find(row.Produkt.GetBestellNr().Bytes());
    return found == byNumber.end() || !row.IsEqual(*found->second);
  });
}

}  // namespace

std::vector<CProduktImportItem> BuildRows(const CDatabaseSet& set, const std::vector<CProdukt>& produkte) {
  std::vector<CProduktImportItem> rows;
  std::map<short, CGruppe> created;
  std::unordered_set<std::string> earlier;
  rows.reserve(produkte.size());
  for (const CProdukt& produkt : produkte) {
    CProduktImportItem row;
    row.Produkt = produkt;
    row.Produkt.SetDemoStock(0.0, true);
    // A number used by an earlier row needs its "#" just as one in the database.
    const bool repeated = !earlier.insert(produkt.GetBestellNr().Bytes()).second;
    row.Changed = repeated || set.Produkte.FindByNumber(produkt.GetBestellNr()) >= 0;
    const short gruppenNr = produkt.GetGruppenNr();
    const int index = set.Gruppen.FindByNumber(gruppenNr);
    if (index >= 0) {
      row.Gruppe = set.Gruppen.At(index);
    } else {
      auto [found, isNew] = created.try_emplace(gruppenNr);
      if (isNew) found->second = NewGruppe(set.Gruppen, gruppenNr);
      row.Gruppe = found->second;
      row.CreateGruppe = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void MakeOrderNumbersUnique(const CProduktArray& stored, std::vector<CProduktImportItem>& rows) {
  std::unordered_multiset<std::string> used;
  for (const CProduktImportItem& row : rows) used.insert(row.Produkt.GetBestellNr().Bytes());
  for (CProduktImportItem& row : rows) {
    if (!row.Changed) continue;
    CStr number = row.Produkt.GetBestellNr();
    used.erase(used.find(number.Bytes()));
    while (stored.FindByNumber(number) >= 0 || used.count(number.Bytes()) > 0) number = number + CStr("#");
    row.Produkt.SetBestellNr(number);
    used.insert(number.Bytes());
  }
}

void AssignGruppe(std::vector<CProduktImportItem>& rows, const std::vector<int>& indexes,
                  const CGruppe& picked) {
  for (int index : indexes) {
    CProduktImportItem& item = rows[static_cast<std::size_t>(index)];
    item.Gruppe = picked;
    item.Produkt.SetGruppenNr(picked.GetGruppenNr());
    item.CreateGruppe = false;
  }
}

ImportCounts Count(const CDatabaseSet& set, const std::vector<CProduktImportItem>& shown,
                   const std::vector<CProduktImportItem>& loaded) {
  ImportCounts counts;
  std::set<short> gruppen;
  for (const CProduktImportItem& row : shown) {
    if (row.Changed) ++counts.changed;
    gruppen.insert(row.Gruppe.GetGruppenNr());
  }
  counts.distinctGruppen = static_cast<int>(gruppen.size());
  counts.newGruppen = static_cast<int>(std::count_if(
      gruppen.begin(), gruppen.end(), [&set](short nr) { return set.Gruppen.FindByNumber(nr) < 0; }));
  counts.differs = Differs(shown, loaded);
  return counts;
}

bool Fits(const CDatabaseSet& set, int shown, const ImportCounts& counts) {
  return static_cast<long long>(set.Produkte.GetCount()) + shown <= kMaxProdukte &&
         set.Gruppen.GetCount() + counts.distinctGruppen <= kMaxGruppen;
}

bool CanChangeGruppe(const CDatabaseSet& set, int marked) { return marked > 0 && set.Gruppen.GetCount() > 0; }

SaveResult Save(CDatabaseSet& set, const std::vector<CProduktImportItem>& shown) {
  CEditTransaction edit(set);
  std::vector<CProdukt> produkte;
  std::vector<CGruppe> gruppen;
  std::set<short> created;
  produkte.reserve(shown.size());
  for (const CProduktImportItem& row : shown) {
    produkte.push_back(row.Produkt);
    const short gruppenNr = row.Gruppe.GetGruppenNr();
    if (set.Gruppen.FindByNumber(gruppenNr) < 0 && created.insert(gruppenNr).second) {
      gruppen.push_back(row.Gruppe);
    }
  }
  set.Produkte.InsertAll(produkte);
  set.Gruppen.InsertAll(gruppen);
  set.SaveDatabases(kDbProdukte | (gruppen.empty() ? 0 : kDbGruppen));
  SaveResult result;
  result.gruppen = static_cast<int>(gruppen.size());
  result.saved = edit.Commit();
  return result;
}

CStr SavedText(int produkte, int gruppen) {
  return CStr("Es ") + ProduktCount(produkte) + CStr(" und ") + GruppenCount(gruppen) + CStr(" angelegt.");
}

}  // namespace produkt_import
