#pragma once

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

// One row of the list of brokered products: the sums over the sales of one
// customer and one product, the last purchase and the day its units are
// expected to be used up. Built afresh from the sales whenever the list is
// shown; never stored.
class CKaufListe {
 public:
  static constexpr int kRecordType = kKaufListe;
  static constexpr int kFieldCount = 15;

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
    kFieldEinheiten,
    kFieldUmsatz,
    kFieldLetzterKauf,
    kFieldAufbrauchDatum,
    kFieldBemerkungen,
  };

  static std::span<const FieldDef<CKaufListe>> FieldDefs();

  // Equal when every field shows the same text.
  bool IsEqual(const CKaufListe& other) const { return FieldTextsEqual(*this, other); }
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CKaufListe& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  // The use-up date: "%d.%m.%Y", between "»" and "«" once its day has come
  // (the day the row was built or earlier, see SetToday); empty when the date
  // is not valid. Order and conditions take the date itself.
  CStr CustomFieldText(int field) const;
  int CustomCompare(const CKaufListe& other, int field) const;
  SortCode CustomSortCode(int field) const;
  bool CustomMatch(int field, int op, const CStr& text) const;

  std::int32_t GetKundenNr() const { return m_kundenNr; }
  void SetKundenNr(std::int32_t value) { m_kundenNr = value; }
  std::int32_t GetStatus() const { return m_status; }
  void SetStatus(std::int32_t value) { m_status = value; }
  std::int8_t GetAnrede() const { return m_anrede; }
  void SetAnrede(std::int8_t value) { m_anrede = value; }
  const CStr& GetVorname() const { return m_vorname; }
  void SetVorname(const CStr& value) { m_vorname = value; }
  const CStr& GetNachname() const { return m_nachname; }
  void SetNachname(const CStr& value) { m_nachname = value; }
  const CStr& GetBestellNr() const { return m_bestellNr; }
  void SetBestellNr(const CStr& value) { m_bestellNr = value; }
  const CStr& GetArtikelBezeichnung() const { return m_artikel; }
  void SetArtikelBezeichnung(const CStr& value) { m_artikel = value; }
  std::int16_t GetGruppenNr() const { return m_gruppenNr; }
  void SetGruppenNr(std::int16_t value) { m_gruppenNr = value; }
  const CStr& GetGruppenBezeichnung() const { return m_gruppe; }
  void SetGruppenBezeichnung(const CStr& value) { m_gruppe = value; }
  double GetEinheiten() const { return m_einheiten; }
  void SetEinheiten(double value) { m_einheiten = value; }
  double GetUmsatz() const { return m_umsatz; }
  void SetUmsatz(double value) { m_umsatz = value; }
  const CDatum& GetLetzterKauf() const { return m_letzterKauf; }
  void SetLetzterKauf(const CDatum& value) { m_letzterKauf = value; }
  const CDatum& GetAufbrauchDatum() const { return m_aufbrauchDatum; }
  void SetAufbrauchDatum(const CDatum& value) { m_aufbrauchDatum = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }
  // The day the row was built, which marks a use-up date that has come;
  // whoever builds the rows reads today once and gives it to each. A row
  // without it marks nothing.
  const CDatum& GetToday() const { return m_today; }
  void SetToday(const CDatum& today) { m_today = today.GetDatePart(); }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_status = 0;
  std::int8_t m_anrede = 2;  // 2 = none
  CStr m_vorname;
  CStr m_nachname;
  CStr m_bestellNr;
  CStr m_artikel;
  std::int16_t m_gruppenNr = 0;
  CStr m_gruppe;
  double m_einheiten = 0;  // sum over the sales
  double m_umsatz = 0;     // sum over the sales
  CDatum m_letzterKauf;
  CDatum m_aufbrauchDatum;  // last purchase plus its use-up days
  CStr m_bemerkungen;
  CDatum m_today;  // not a field of the list
};
