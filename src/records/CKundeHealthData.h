#pragma once

#include <array>
#include <cstdint>

#include "CArchive.h"
#include "text/CStr.h"

// The answers of a customer's nutrition analysis: height, weight, the
// nutrition statement flags, one frequency counter per food item and a note.
class CKundeHealthData {
 public:
  static constexpr int kCurrentVersion = 261;
  static constexpr int kOldestVersion = 259;
  static constexpr int kWordCount = 4;
  static constexpr int kAussageFlagCount = 100;
  static constexpr int kZaehlerCount = 79;

  bool IsEqual(const CKundeHealthData& other) const { return *this == other; }
  friend bool operator==(const CKundeHealthData&, const CKundeHealthData&) = default;

  // Storing writes the current layout: height, weight, the four words, the
  // number of counters that are not 0 and an (index, value) byte pair for
  // each of them in ascending order, the note. Loading refuses a version
  // outside kOldestVersion..kCurrentVersion before reading anything; versions
  // 259 and 260 hold height and weight as 32-bit values and no counters. A
  // loaded pair whose index names no counter is skipped.
  bool Serialize(CArchive& ar, int version);

  // The number of counters that are not 0.
  int CountAnswers() const;

  std::int16_t GetGroesse() const { return m_groesse; }
  void SetGroesse(std::int16_t cm) { m_groesse = cm; }
  std::int16_t GetGewicht() const { return m_gewicht; }
  void SetGewicht(std::int16_t kg) { m_gewicht = kg; }
  // The body-mass index, weight * 10000 / (height * height) in whole numbers
  // (truncated); 0 when the height is 0.
  int GetBMI() const;

  // Nutrition statement flags 0..99 in four words.
  bool GetAussageFlag(int i) const;
  void SetAussageFlag(int i, bool on);
  std::uint32_t GetAussageWord(int i) const;
  void SetAussageWord(int i, std::uint32_t value);

  // Food-frequency counters 0..78; 0 outside, and setting outside does nothing.
  std::uint8_t GetZaehler(int i) const;
  void SetZaehler(int i, std::uint8_t value);

  const CStr& GetNotiz() const { return m_notiz; }
  void SetNotiz(const CStr& text) { m_notiz = text; }

 private:
  void TransferCounters(CArchive& ar);
  void StoreCounters(CArchive& ar) const;
  void LoadCounters(CArchive& ar);

  std::int16_t m_groesse = 0;
  std::int16_t m_gewicht = 0;
  std::array<std::uint32_t, kWordCount> m_aussagen{};
  std::array<std::uint8_t, kZaehlerCount> m_zaehler{};
  CStr m_notiz;
};
