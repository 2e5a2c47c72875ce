#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/slots/DatabaseFlags.h"
#include "records/CGebListe.h"
#include "records/CGruppe.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CSortKeys.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"
#include "records/RecordType.h"

// Everything that differs between the ten kinds of records and lists, in one
// place: the row type, the database slot and its save flag (none for the two
// derived lists), the list's default sort keys and the fetch of its rows under
// the data filter. Code that handles every kind visits this table instead of
// switching over the kind. Slot, fetch and delete take the database set as a
// template parameter, so the table needs nothing of it but the member names.
template <int Kind>
struct RecordKind;

// What every kind shares: the two sort directions.
struct RecordKindBase {
  static constexpr int kUp = 1;
  static constexpr int kDown = -1;
};

template <>
struct RecordKind<kKunde> : RecordKindBase {
  using Row = CKunde;
  static constexpr int kFlag = kDbKunden;
  static CSortKeys DefaultSortKeys() { return {5, 4, 1, kUp, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Kunden; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) { return set.GetKundenListe(Set::kDataFilter); }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteKunde(row, save); }
};

template <>
struct RecordKind<kProdukt> : RecordKindBase {
  using Row = CProdukt;
  static constexpr int kFlag = kDbProdukte;
  static CSortKeys DefaultSortKeys() { return {1, 0, 0, kUp, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Produkte; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) { return set.GetProduktListe(Set::kDataFilter); }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteProdukt(row, save); }
};

template <>
struct RecordKind<kUmsatz> : RecordKindBase {
  using Row = CUmsatz;
  static constexpr int kFlag = kDbUmsaetze;
  static CSortKeys DefaultSortKeys() { return {11, 1, 6, kDown, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Umsaetze; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) {
    return set.GetUmsatzListe(Set::kDataFilter, Set::kDataFilter);
  }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteUmsatz(row, save); }
};

template <>
struct RecordKind<kGebListe> : RecordKindBase {
  using Row = CGebListe;
  static constexpr int kFlag = kDbNone;  // derived from the customers, no file
  static CSortKeys DefaultSortKeys() { return {6, 4, 5, kUp, kUp, kUp}; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) { return set.GetGebListe(Set::kDataFilter); }
};

template <>
struct RecordKind<kGruppe> : RecordKindBase {
  using Row = CGruppe;
  static constexpr int kFlag = kDbGruppen;
  static CSortKeys DefaultSortKeys() { return {1, 0, 0, kUp, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Gruppen; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) { return set.GetGruppenListe(Set::kDataFilter); }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteGruppe(row, save); }
};

template <>
struct RecordKind<kKaufListe> : RecordKindBase {
  using Row = CKaufListe;
  static constexpr int kFlag = kDbNone;  // derived from the sales, no file
  static CSortKeys DefaultSortKeys() { return {13, 1, 6, kDown, kUp, kUp}; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) {
    return set.GetKaufListe(Set::kDataFilter, Set::kDataFilter);
  }
};

template <>
struct RecordKind<kKinder> : RecordKindBase {
  using Row = CKinder;
  static constexpr int kFlag = kDbKinder;
  static CSortKeys DefaultSortKeys() { return {5, 4, 1, kUp, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Kinder; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) {
    return set.GetKinderListe(Set::kDataFilter, Set::kDataFilter);
  }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteKind(row, save); }
};

template <>
struct RecordKind<kTermin> : RecordKindBase {
  using Row = CTermin;
  static constexpr int kFlag = kDbTermine;
  static CSortKeys DefaultSortKeys() { return {7, 1, 0, kDown, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Termine; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) {
    return set.GetTerminListe(Set::kDataFilter, Set::kDataFilter, Set::kDataFilter);
  }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteTermin(row, save); }
};

template <>
struct RecordKind<kUrlaub> : RecordKindBase {
  using Row = CUrlaub;
  static constexpr int kFlag = kDbUrlaube;
  static CSortKeys DefaultSortKeys() { return {6, 7, 0, kDown, kDown, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.Urlaube; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) {
    return set.GetUrlaubListe(Set::kDataFilter, Set::kDataFilter);
  }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteUrlaub(row, save); }
};

template <>
struct RecordKind<kZielPlan> : RecordKindBase {
  using Row = CZielPlan;
  static constexpr int kFlag = kDbZielPlaene;
  static CSortKeys DefaultSortKeys() { return {10, 1, 0, kDown, kUp, kUp}; }
  template <typename Set>
  static auto& Slot(Set& set) { return set.ZielPlaene; }
  template <typename Set>
  static std::vector<Row> Fetch(const Set& set) { return set.GetZielPlanListe(Set::kDataFilter); }
  template <typename Set>
  static int Delete(Set& set, const Row& row, bool save) { return set.DeleteZielPlan(row, save); }
};

namespace record_kinds {

// The kind of a row type, known at compile time.
template <typename T>
inline constexpr int kKindOf = T::kRecordType;

// The row type of a kind.
template <int Kind>
using RowOf = typename RecordKind<Kind>::Row;

// Whether the kind is one of the eight stored databases.
template <int Kind>
inline constexpr bool kStored = RecordKind<Kind>::kFlag != kDbNone;

// Whether a kind read at run time is one of the ten.
constexpr bool IsKind(int kind) { return kind >= 0 && kind < kRecordTypeCount; }

// Calls f(std::integral_constant<int, Kind>) for each of the ten kinds in order.
template <typename F>
void ForEach(F&& f) {
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    (f(std::integral_constant<int, static_cast<int>(K)>()), ...);
  }(std::make_index_sequence<kRecordTypeCount>());
}

// Calls f(std::integral_constant<int, Kind>) for the kind read at run time;
// false (and no call) for a kind outside 0..9.
template <typename F>
bool Visit(int kind, F&& f) {
  bool visited = false;
  ForEach([&](auto k) {
    if (k.value == kind) {
      f(k);
      visited = true;
    }
  });
  return visited;
}

// The save flag of a kind; none for the derived lists and unknown kinds.
constexpr int FlagOf(int kind) {
  constexpr int flags[kRecordTypeCount] = {
      RecordKind<0>::kFlag, RecordKind<1>::kFlag, RecordKind<2>::kFlag, RecordKind<3>::kFlag,
      RecordKind<4>::kFlag, RecordKind<5>::kFlag, RecordKind<6>::kFlag, RecordKind<7>::kFlag,
      RecordKind<8>::kFlag, RecordKind<9>::kFlag};
  return IsKind(kind) ? flags[kind] : kDbNone;
}

// The sort keys a list has before the profile is read; none for unknown kinds.
inline CSortKeys DefaultSortKeys(int kind) {
  CSortKeys keys;
  Visit(kind, [&](auto k) { keys = RecordKind<k.value>::DefaultSortKeys(); });
  return keys;
}

}  // namespace record_kinds
