#pragma once

#include <cstdint>
#include <utility>
#include <span>

#include "CArchive.h"
#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

// One sale of one product to one customer. The customer's status and name,
// the product's name and group and the total amount are derived: the
// derived-data pass copies them in after every load and save; they are not
// stored.
class CUmsatz {
 public:
  static constexpr int kRecordType = kUmsatz;
  static constexpr int kFieldCount = 18;
  static constexpr int kCurrentVersion = 259;
  static constexpr int kOldestVersion = 258;

  // Field numbers.
  enum Field : int {
    kFieldKundenNr = 1,
    kFieldStatus,
    kFieldAnrede,
    kFieldVorname,
    kFieldNachname,
    kFieldBestellNr,
    kFieldArtikel,
    kFieldGruppenNr,
    kFieldGruppe,
    kFieldTermin,
    kFieldKaufDatum,
    kFieldEinheiten,
    kFieldVerkaufsPreis,
    kFieldGesamtBetrag,
    kFieldVerbrauchsDauer,
    kFieldBetragErhalten,
    kFieldBemerkungen,
  };

  static std::span<const FieldDef<CUmsatz>> FieldDefs();

  // Equal when every field shows the same text.
  bool IsEqual(const CUmsatz& other) const { return FieldTextsEqual(*this, other); }
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CUmsatz& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  // Storing writes the current layout and returns true. Loading refuses a
  // version outside kOldestVersion..kCurrentVersion before reading a byte;
  // a short or damaged input ends in a CArchiveException.
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;
  // Converts the unit price between currencies; the total is derived.
  void ConvertCurrency(double mul, double div);
  // Units times unit price, rounded to the cent: the value of the derived total.
  double CalcGesamtBetrag() const;

  std::int32_t GetKundenNr() const { return m_kundenNr; }
  void SetKundenNr(std::int32_t value) { m_kundenNr = value; }
  std::int32_t GetStatus() const { return m_status; }
  void SetStatus(std::int32_t value) { m_status = value; }
  std::int8_t GetAnrede() const { return m_anrede; }
  void SetAnrede(std::int8_t value) { m_anrede = value; }
  const CStr& GetVorname() const { return m_vorname; }
  void SetVorname(const CStr& value) { m_vorname = value; }
  void SetVorname(CStr&& value) { m_vorname = std::move(value); }
  const CStr& GetNachname() const { return m_nachname; }
  void SetNachname(const CStr& value) { m_nachname = value; }
  void SetNachname(CStr&& value) { m_nachname = std::move(value); }
  const CStr& GetBestellNr() const { return m_bestellNr; }
  void SetBestellNr(const CStr& value) { m_bestellNr = value; }
  const CStr& GetArtikelBezeichnung() const { return m_artikel; }
  void SetArtikelBezeichnung(const CStr& value) { m_artikel = value; }
  void SetArtikelBezeichnung(CStr&& value) { m_artikel = std::move(value); }
  std::int16_t GetGruppenNr() const { return m_gruppenNr; }
  void SetGruppenNr(std::int16_t value) { m_gruppenNr = value; }
  const CStr& GetGruppenBezeichnung() const { return m_gruppe; }
  void SetGruppenBezeichnung(const CStr& value) { m_gruppe = value; }
  void SetGruppenBezeichnung(CStr&& value) { m_gruppe = std::move(value); }
  const CDatum& GetTerminDatum() const { return m_termin; }
  void SetTerminDatum(const CDatum& value) { m_termin = value; }
  const CDatum& GetKaufDatum() const { return m_kaufDatum; }
  void SetKaufDatum(const CDatum& value) { m_kaufDatum = value; }
  double GetEinheiten() const { return m_einheiten; }
  void SetEinheiten(double value) { m_einheiten = value; }
  double GetVerkaufsPreis() const { return m_verkaufsPreis; }
  void SetVerkaufsPreis(double value) { m_verkaufsPreis = value; }
  double GetGesamtBetrag() const { return m_gesamtBetrag; }
  void SetGesamtBetrag(double value) { m_gesamtBetrag = value; }
  std::int16_t GetVerbrauchsDauer() const { return m_verbrauchsDauer; }
  void SetVerbrauchsDauer(std::int16_t value) { m_verbrauchsDauer = value; }
  bool GetBetragErhalten() const { return m_betragErhalten != 0; }
  void SetBetragErhalten(bool value) { m_betragErhalten = value ? 1 : 0; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  // The small numbers first, so that they share one word.
  std::int32_t m_kundenNr = 0;
  std::int32_t m_status = 0;     // derived
  std::int16_t m_gruppenNr = 0;  // derived
  std::int16_t m_verbrauchsDauer = 0;
  std::int8_t m_anrede = 2;      // derived; 2 = none
  std::int8_t m_betragErhalten = 0;
  CStr m_vorname;                // derived
  CStr m_nachname;               // derived
  CStr m_bestellNr;
  CStr m_artikel;                // derived
  CStr m_gruppe;                 // derived
  CDatum m_termin;               // null when the sale belongs to no appointment
  CDatum m_kaufDatum;
  double m_einheiten = 0;
  double m_verkaufsPreis = 0;
  double m_gesamtBetrag = 0;     // derived
  CStr m_bemerkungen;
};
