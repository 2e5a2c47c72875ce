#pragma once

// The ten record types; list kinds use the same numbers.
enum RecordType : int {
  kKunde = 0,      // customer
  kProdukt = 1,    // product
  kUmsatz = 2,     // sale
  kGebListe = 3,   // birthday-list row (derived from the customers)
  kGruppe = 4,     // product group
  kKaufListe = 5,  // purchase-list row (derived from the sales)
  kKinder = 6,     // child
  kTermin = 7,     // appointment
  kUrlaub = 8,     // customer vacation
  kZielPlan = 9,   // target-plan month
};

inline constexpr int kRecordTypeCount = 10;
// Field slots per record type in the label and title tables.
inline constexpr int kFieldSlots = 60;
