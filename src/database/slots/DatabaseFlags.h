#pragma once

// The databases a change touched, as a bit set; the save writes exactly these.
enum DatabaseFlags : int {
  kDbNone = 0,
  kDbKunden = 0x01,
  kDbProdukte = 0x02,
  kDbUmsaetze = 0x04,
  kDbGruppen = 0x08,
  kDbKinder = 0x10,
  kDbTermine = 0x20,
  kDbUrlaube = 0x40,
  kDbZielPlaene = 0x80,
  kDbAll = -1,
};

// The eight stored databases in slot order, which governs loading, checking,
// saving, export and import.
inline constexpr int kSlotCount = 8;
