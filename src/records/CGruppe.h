#pragma once

#include <cstdint>
#include <span>

#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;

// A product group, keyed by its number; products, sales, appointments and
// target plans name their group by it.
//
// Stored: number, name and status. Derived (filled after every load and
// save): the statistics of both observation periods.
class CGruppe {
 public:
  static constexpr int kRecordType = kGruppe;
  static constexpr int kFieldCount = 28;
  static constexpr int kCurrentVersion = 257;
  static constexpr int kOldestVersion = 257;
  // The fields from this one on are the statistics of the observation periods.
  static constexpr int kFirstStatisticsField = 4;

  static std::span<const FieldDef<CGruppe>> FieldDefs();

  // Equal when every field shows the same text, derived fields included.
  bool IsEqual(const CGruppe& other) const;
  // Storing writes the current layout; loading refuses every version but
  // kCurrentVersion before reading anything.
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;

  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CGruppe& other, int field) const { return CompareFieldOf(*this, other, field); }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  // One line: the number text, " / " and the name.
  CStr GetDisplayName() const;

  // A group holds no money amounts.
  void ConvertCurrency(double, double) {}
  // Sets the statistics of both observation periods (fields 4 to 27) to 0.
  void ClearStatistics();

  // ---- stored members
  short GetGruppenNr() const { return m_gruppenNr; }
  void SetGruppenNr(short value) { m_gruppenNr = value; }
  const CStr& GetName() const { return m_name; }
  void SetName(const CStr& value) { m_name = value; }
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }

  // ---- derived members
  double GetEinheitenBzr1() const { return m_einheitenBzr1; }
  void SetEinheitenBzr1(double value) { m_einheitenBzr1 = value; }
  double GetEinheitenBzr2() const { return m_einheitenBzr2; }
  void SetEinheitenBzr2(double value) { m_einheitenBzr2 = value; }
  double GetEinheitenDiff() const { return m_einheitenDiff; }
  void SetEinheitenDiff(double value) { m_einheitenDiff = value; }
  double GetEinheitenSteig() const { return m_einheitenSteig; }
  void SetEinheitenSteig(double value) { m_einheitenSteig = value; }

  double GetUmsatzBzr1() const { return m_umsatzBzr1; }
  void SetUmsatzBzr1(double value) { m_umsatzBzr1 = value; }
  double GetUmsatzBzr2() const { return m_umsatzBzr2; }
  void SetUmsatzBzr2(double value) { m_umsatzBzr2 = value; }
  double GetUmsatzDiff() const { return m_umsatzDiff; }
  void SetUmsatzDiff(double value) { m_umsatzDiff = value; }
  double GetUmsatzSteig() const { return m_umsatzSteig; }
  void SetUmsatzSteig(double value) { m_umsatzSteig = value; }

  int GetTerminAnzahlBzr1() const { return m_terminAnzahlBzr1; }
  void SetTerminAnzahlBzr1(int value) { m_terminAnzahlBzr1 = value; }
  int GetTerminAnzahlBzr2() const { return m_terminAnzahlBzr2; }
  void SetTerminAnzahlBzr2(int value) { m_terminAnzahlBzr2 = value; }
  int GetTerminAnzahlDiff() const { return m_terminAnzahlDiff; }
  void SetTerminAnzahlDiff(int value) { m_terminAnzahlDiff = value; }
  double GetTerminAnzahlSteig() const { return m_terminAnzahlSteig; }
  void SetTerminAnzahlSteig(double value) { m_terminAnzahlSteig = value; }

  double GetTerminUmsatzBzr1() const { return m_terminUmsatzBzr1; }
  void SetTerminUmsatzBzr1(double value) { m_terminUmsatzBzr1 = value; }
  double GetTerminUmsatzBzr2() const { return m_terminUmsatzBzr2; }
  void SetTerminUmsatzBzr2(double value) { m_terminUmsatzBzr2 = value; }
  double GetTerminUmsatzDiff() const { return m_terminUmsatzDiff; }
  void SetTerminUmsatzDiff(double value) { m_terminUmsatzDiff = value; }
  double GetTerminUmsatzSteig() const { return m_terminUmsatzSteig; }
  void SetTerminUmsatzSteig(double value) { m_terminUmsatzSteig = value; }

  float GetNachbestellBzr1() const { return m_nachbestellBzr1; }
  void SetNachbestellBzr1(float value) { m_nachbestellBzr1 = value; }
  float GetNachbestellBzr2() const { return m_nachbestellBzr2; }
  void SetNachbestellBzr2(float value) { m_nachbestellBzr2 = value; }
  float GetNachbestellDiff() const { return m_nachbestellDiff; }
  void SetNachbestellDiff(float value) { m_nachbestellDiff = value; }
  double GetNachbestellSteig() const { return m_nachbestellSteig; }
  void SetNachbestellSteig(double value) { m_nachbestellSteig = value; }

  int GetKundenBzr1() const { return m_kundenBzr1; }
  void SetKundenBzr1(int value) { m_kundenBzr1 = value; }
  int GetKundenBzr2() const { return m_kundenBzr2; }
  void SetKundenBzr2(int value) { m_kundenBzr2 = value; }
  int GetKundenDiff() const { return m_kundenDiff; }
  void SetKundenDiff(int value) { m_kundenDiff = value; }
  double GetKundenSteig() const { return m_kundenSteig; }
  void SetKundenSteig(double value) { m_kundenSteig = value; }

 private:
  std::int16_t m_gruppenNr = 0;  // [1]
  CStr m_name;                   // [2]
  std::int32_t m_status = 0;     // [3] 1 active, 2 inactive

  // [4..27] derived statistics of BZR1 and BZR2
  double m_einheitenBzr1 = 0;
  double m_einheitenBzr2 = 0;
  double m_einheitenDiff = 0;
  double m_einheitenSteig = 0;
  double m_umsatzBzr1 = 0;
  double m_umsatzBzr2 = 0;
  double m_umsatzDiff = 0;
  double m_umsatzSteig = 0;
  std::int32_t m_terminAnzahlBzr1 = 0;
  std::int32_t m_terminAnzahlBzr2 = 0;
  std::int32_t m_terminAnzahlDiff = 0;
  double m_terminAnzahlSteig = 0;
  double m_terminUmsatzBzr1 = 0;
  double m_terminUmsatzBzr2 = 0;
  double m_terminUmsatzDiff = 0;
  double m_terminUmsatzSteig = 0;
  float m_nachbestellBzr1 = 0;
  float m_nachbestellBzr2 = 0;
  float m_nachbestellDiff = 0;
  double m_nachbestellSteig = 0;
  std::int32_t m_kundenBzr1 = 0;
  std::int32_t m_kundenBzr2 = 0;
  std::int32_t m_kundenDiff = 0;
  double m_kundenSteig = 0;
};
