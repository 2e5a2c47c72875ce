#include "ListSorting.h"

#include <array>

namespace list_sorting {
namespace {

struct ListDefaults {
  const char* name;
  CSortKeys keys;
};

const std::array<ListDefaults, kRecordTypeCount>& Defaults() {
  static const std::array<ListDefaults, kRecordTypeCount> defaults = {{
      {"Kunden", CSortKeys(5, 4, 1, 1, 1, 1)},
      {"Produkte", CSortKeys(1, 0, 0, 1, 1, 1)},
      {"Umsaetze", CSortKeys(11, 1, 6, -1, 1, 1)},
      {"Geburtstage", CSortKeys(6, 4, 5, 1, 1, 1)},
      {"Gruppen", CSortKeys(1, 0, 0, 1, 1, 1)},
      {"Kaeufe", CSortKeys(13, 1, 6, -1, 1, 1)},
      {"Kinder", CSortKeys(5, 4, 1, 1, 1, 1)},
      {"Termine", CSortKeys(7, 1, 0, -1, 1, 1)},
      {"Urlaube", CSortKeys(6, 7, 0, -1, -1, 1)},
      {"Zielplaene", CSortKeys(10, 1, 0, -1, 1, 1)},
  }};
  return defaults;
}

template <typename T>
int Sorted(std::vector<T> rows, int kind) {
  SortRows(rows, DefaultSortKeys(kind));
  return static_cast<int>(rows.size());
}

}  // namespace

const char* ListName(int kind) { return Defaults()[static_cast<std::size_t>(kind)].name; }

CSortKeys DefaultSortKeys(int kind) { return Defaults()[static_cast<std::size_t>(kind)].keys; }

int BuildSortedList(const CDatabaseSet& set, int kind) {
  switch (kind) {
    case kKunde: return Sorted(set.GetKundenListe(-1), kind);
    case kProdukt: return Sorted(set.GetProduktListe(-1), kind);
    case kUmsatz: return Sorted(set.GetUmsatzListe(-1, -1), kind);
    case kGebListe: return Sorted(set.GetGebListe(-1), kind);
    case kGruppe: return Sorted(set.GetGruppenListe(-1), kind);
    case kKaufListe: return Sorted(set.GetKaufListe(-1, -1), kind);
    case kKinder: return Sorted(set.GetKinderListe(-1, -1), kind);
    case kTermin: return Sorted(set.GetTerminListe(-1, -1, -1), kind);
    case kUrlaub: return Sorted(set.GetUrlaubListe(-1, -1), kind);
    case kZielPlan: return Sorted(set.GetZielPlanListe(-1), kind);
    default: return 0;
  }
}

}  // namespace list_sorting
