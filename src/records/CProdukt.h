#pragma once

#include <cstdint>
#include <span>

#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;

// One article of the consultant's range, keyed by its order number.
//
// Stored: order number, article name, content, status, group number, sales
// price, base volume, points value, value-added-tax rate, use-up days and the
// demonstration stock units. Derived (filled after every load and save): the
// group name, the stock value and the statistics of both observation periods.
class CProdukt {
 public:
  static constexpr int kRecordType = kProdukt;
  static constexpr int kFieldCount = 34;
  static constexpr int kCurrentVersion = 260;
  static constexpr int kOldestVersion = 257;
  // The fields from this one on are the statistics of the observation periods.
  static constexpr int kFirstStatisticsField = 14;

  // The limit of the demonstration stock units in both directions.
  static constexpr double kStockLimit = 99999.99;

  static std::span<const FieldDef<CProdukt>> FieldDefs();

  // Equal when every field shows the same text, derived fields included.
  bool IsEqual(const CProdukt& other) const;
  // Storing writes the current layout; loading refuses versions outside
  // kOldestVersion..kCurrentVersion before reading anything. A truncated or
  // damaged record ends in the archive's exception.
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;

  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CProdukt& other, int field) const { return CompareFieldOf(*this, other, field); }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  // One line: the order number, " / " and the article name; with the content
  // (when the product has one) " (" content ")" after it.
  CStr GetDisplayName(bool withContent) const;

  // Converts the sales price, then the base volume, to another currency.
  void ConvertCurrency(double mul, double div);
  // Sets (set) or adds to (not set) the demonstration stock units, keeps them
  // within +-kStockLimit and recomputes the stock value.
  void SetDemoStock(double value, bool set);
  // Sets the statistics of both observation periods (fields 14 to 33) to 0.
  void ClearStatistics();

  // ---- stored members
  const CStr& GetBestellNr() const { return m_bestellNr; }
  void SetBestellNr(const CStr& value) { m_bestellNr = value; }
  const CStr& GetBezeichnung() const { return m_bezeichnung; }
  void SetBezeichnung(const CStr& value) { m_bezeichnung = value; }
  const CStr& GetInhalt() const { return m_inhalt; }
  void SetInhalt(const CStr& value) { m_inhalt = value; }
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }
  short GetGruppenNr() const { return m_gruppenNr; }
  void SetGruppenNr(short value) { m_gruppenNr = value; }
  double GetVerkaufspreis() const { return m_verkaufspreis; }
  void SetVerkaufspreis(double value) { m_verkaufspreis = value; }
  double GetBasisvolumen() const { return m_basisvolumen; }
  void SetBasisvolumen(double value) { m_basisvolumen = value; }
  double GetPunktewert() const { return m_punktewert; }
  void SetPunktewert(double value) { m_punktewert = value; }
  float GetMwstSatz() const { return m_mwstSatz; }
  void SetMwstSatz(float value) { m_mwstSatz = value; }
  short GetVerbrauchsdauer() const { return m_verbrauchsdauer; }
  void SetVerbrauchsdauer(short value) { m_verbrauchsdauer = value; }
  double GetDemoEinheiten() const { return m_demoEinheiten; }
  void SetDemoEinheiten(double value) { m_demoEinheiten = value; }

  // ---- derived members
  const CStr& GetGruppenName() const { return m_gruppenName; }
  void SetGruppenName(const CStr& value) { m_gruppenName = value; }
  double GetDemoWert() const { return m_demoWert; }
  void SetDemoWert(double value) { m_demoWert = value; }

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
  void TransferMwstSatz(CArchive& ar, int version);
  void TransferVerbrauchsdauer(CArchive& ar, int version);

  CStr m_bestellNr;                   // [1]
  CStr m_bezeichnung;                 // [2]
  CStr m_inhalt;                      // [3]
  std::int32_t m_status = 0;          // [4] 1 active, 2 inactive
  std::int16_t m_gruppenNr = 0;       // [5]
  CStr m_gruppenName;                 // [6] derived
  double m_verkaufspreis = 0;         // [7]
  double m_basisvolumen = 0;          // [8]
  double m_punktewert = 0;            // [9]
  float m_mwstSatz = 0;               // [10] percent
  std::int16_t m_verbrauchsdauer = 0; // [11] days one unit lasts
  double m_demoEinheiten = 0;         // [12]
  double m_demoWert = 0;              // [13] derived

  // [14..33] derived statistics of BZR1 and BZR2
  double m_einheitenBzr1 = 0;
  double m_einheitenBzr2 = 0;
  double m_einheitenDiff = 0;
  double m_einheitenSteig = 0;
  double m_umsatzBzr1 = 0;
  double m_umsatzBzr2 = 0;
  double m_umsatzDiff = 0;
  double m_umsatzSteig = 0;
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
