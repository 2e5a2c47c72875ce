#pragma once

#include <array>

#include "database/slots/DatabaseFlags.h"
#include "records/RecordType.h"

// The databases the rows of each list are made of: the list's own records,
// the records its rows copy data from (names, groups, linked customers), and
// those its derived figures count (the statistics over the observation
// periods, which follow the sales and the appointments, also through the
// periods of mode 0, which span their dates). A change of any other database
// leaves the list's rows as they are; the document rebuilds a list only for a
// change of one of these.
namespace list_sources {

inline constexpr int kStatistics = kDbUmsaetze | kDbTermine;

inline constexpr std::array<int, kRecordTypeCount> kSources = {
    /* kKunde     */ kDbKunden | kDbUrlaube | kStatistics,
    /* kProdukt   */ kDbProdukte | kDbGruppen | kStatistics,
    /* kUmsatz    */ kDbUmsaetze | kDbKunden | kDbProdukte | kDbGruppen,
    /* kGebListe  */ kDbKunden,
    /* kGruppe    */ kDbGruppen | kDbProdukte | kStatistics,
    /* kKaufListe */ kDbUmsaetze | kDbKunden | kDbProdukte | kDbGruppen,
    /* kKinder    */ kDbKinder | kDbKunden,
    /* kTermin    */ kDbTermine | kDbKunden | kDbGruppen | kDbUmsaetze | kDbProdukte,
    /* kUrlaub    */ kDbUrlaube | kDbKunden,
    /* kZielPlan  */ kDbZielPlaene | kDbKunden | kDbProdukte | kDbGruppen | kStatistics,
};

// Whether a change of the databases of the flags changes the rows of the
// list of the kind; false for a kind outside 0..9.
constexpr bool Touches(int kind, int flags) {
  return kind >= 0 && kind < kRecordTypeCount && (kSources[kind] & flags) != 0;
}

}  // namespace list_sources
