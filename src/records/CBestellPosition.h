#pragma once

#include <cstdint>
#include <span>

#include "text/CStr.h"
#include "RecordFields.h"

class CArchive;
class CProdukt;

// One position of an order to the supplier: an article with its units,
// prices and remarks, keyed by the supplier's order number. The amount is
// never entered; it is always RoundAmount(VK, units).
//
// Fields: 1 order number, 2 article name, 3 content, 4 units, 5 VK, 6 BV,
// 7 points, 8 amount, 9 remarks.
class CBestellPosition {
 public:
  static constexpr int kFieldCount = 10;
  static constexpr int kFileVersion = 257;
  static constexpr std::int32_t kMaxEinheiten = 9999;

  static std::span<const FieldDef<CBestellPosition>> FieldDefs();

  CBestellPosition() = default;
  // Order number and units only (the amount stays 0), as the demo stock
  // booking reads them.
  CBestellPosition(const CStr& bestellNr, std::int32_t einheiten)
      : m_bestellNr(bestellNr), m_einheiten(einheiten) {}
  // The product's number, name, content, price, base volume and points with
  // the given units and their amount; no remarks.
  static CBestellPosition CBestellPosition_FromProdukt(const CProdukt& produkt, std::int32_t einheiten);

  // Number and name not empty, units 1..9999, VK, BV and points finite and
  // not negative.
  bool IsValid() const;
  // Equal when fields 1..9 show the same texts.
  bool IsEqual(const CBestellPosition& other) const;
  bool operator!=(const CBestellPosition& other) const { return !IsEqual(other); }

  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CBestellPosition& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }

  // Reads or writes one position record; loading refuses any version but
  // 257 before reading, and sets the amount from VK and units.
  bool Serialize(CArchive& ar, int version);

  // amount = RoundAmount(VK, units).
  void ComputeAmount();

  const CStr& GetBestellNr() const { return m_bestellNr; }
  void SetBestellNr(const CStr& value) { m_bestellNr = value; }
  const CStr& GetBezeichnung() const { return m_bezeichnung; }
  void SetBezeichnung(const CStr& value) { m_bezeichnung = value; }
  const CStr& GetInhalt() const { return m_inhalt; }
  void SetInhalt(const CStr& value) { m_inhalt = value; }
  std::int32_t GetEinheiten() const { return m_einheiten; }
  void SetEinheiten(std::int32_t value) { m_einheiten = value; }
  double GetVK() const { return m_vk; }
  void SetVK(double value) { m_vk = value; }
  double GetBV() const { return m_bv; }
  void SetBV(double value) { m_bv = value; }
  double GetPunkte() const { return m_punkte; }
  void SetPunkte(double value) { m_punkte = value; }
  double GetBetrag() const { return m_betrag; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  CStr m_bestellNr;             // [1]
  CStr m_bezeichnung;           // [2]
  CStr m_inhalt;                // [3]
  std::int32_t m_einheiten = 0; // [4]
  double m_vk = 0;              // [5]
  double m_bv = 0;              // [6]
  double m_punkte = 0;          // [7]
  double m_betrag = 0;          // [8] derived
  CStr m_bemerkungen;           // [9]
};
