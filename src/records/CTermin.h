#pragma once

#include "CKunde.h"

#include <cstdint>
#include <span>

#include "CDatum.h"
#include "CShortArray.h"
#include "text/CStr.h"
#include "text/CStringArrayEx.h"
#include "RecordFields.h"
#include "RecordType.h"

class CArchive;

// An appointment with a customer: its status, date and time, topic, the
// product groups presented and remarks. The head (status, salutation and
// names of the customer), the group names, the turnover and the brokered
// orders are filled from the linked records.
class CTermin {
 public:
  static constexpr int kRecordType = kTermin;
  static constexpr int kFieldCount = 15;
  static constexpr int kCurrentVersion = 257;
  static constexpr int kOldestVersion = 257;

  // The appointment status flags.
  static constexpr int kDone = 1;
  static constexpr int kFixed = 2;
  static constexpr int kPlanned = 4;
  static constexpr int kExpired = 8;
  static constexpr int kStatusCount = 4;

  CTermin() = default;

  // The date of an appointment as shown: without time when it is planned.
  static CStr FormatTerminDatum(const CDatum& date, int status);
  // A new planned appointment of the customer on the day (at 00:00), without
  // topic, remarks, groups or sales.
  static CTermin CTermin_ForKunde(const CKunde& kunde, const CDatum& day);

  // ---- record interface
  bool IsEqual(const CTermin& other) const { return FieldTextsEqual(*this, other); }
  bool Serialize(CArchive& ar, int version);
  bool IsValid() const;
  void ConvertCurrency(double, double) {}
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CTermin& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  static std::span<const FieldDef<CTermin>> FieldDefs();
  CStr CustomFieldText(int field) const;
  int CustomCompare(const CTermin& other, int field) const;
  SortCode CustomSortCode(int field) const;
  bool CustomMatch(int field, int op, const CStr& text) const;

  // Sets the turnover to 0 and empties the order numbers and articles, before
  // the sales of the appointment are gathered again.
  void ClearSales();
  // Gathers the sales again while the lists keep the room of their texts:
  // BeginSales sets the turnover to 0, BookSale(n, ...) adds the amount of the
  // n-th sale (0, 1, ...) and puts its order number and article at place n,
  // EndSales(n) drops the places from n on. The result is that of ClearSales
  // followed by the sales added one after the other.
  void BeginSales() { m_umsatz = 0.0; }
  // Room for n sales' places, so that booking them allocates once.
  void ReserveSales(std::size_t n) {
    m_bestellNummern.reserve(n);
    m_artikel.reserve(n);
  }
  void BookSale(std::size_t n, double amount, const CStr& bestellNr, const CStr& artikel);
  void EndSales(std::size_t n);

  // Adds a presented group, numbers kept ascending; false when it is already
  // in the list.
  bool AddGruppe(short gruppenNr, const CStr& name);
  // Removes a presented group with its name; false when it is not in the list.
  bool RemoveGruppe(short gruppenNr);

  // ---- members
  int GetKundenNr() const { return m_kundenNr; }
  void SetKundenNr(int value) { m_kundenNr = value; }
  int GetKundenStatus() const { return m_kundenStatus; }
  void SetKundenStatus(int value) { m_kundenStatus = value; }
  std::int8_t GetAnrede() const { return m_anrede; }
  void SetAnrede(std::int8_t value) { m_anrede = value; }
  const CStr& GetVorname() const { return m_vorname; }
  void SetVorname(const CStr& value) { m_vorname = value; }
  const CStr& GetNachname() const { return m_nachname; }
  void SetNachname(const CStr& value) { m_nachname = value; }

  // One of kDone, kFixed, kPlanned, kExpired.
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }
  const CDatum& GetDatum() const { return m_datum; }
  void SetDatum(const CDatum& value) { m_datum = value; }
  const CStr& GetThema() const { return m_thema; }
  void SetThema(const CStr& value) { m_thema = value; }
  double GetUmsatz() const { return m_umsatz; }
  void SetUmsatz(double value) { m_umsatz = value; }
  const CShortArray& GetGruppenNummern() const { return m_gruppenNummern; }
  void SetGruppenNummern(const CShortArray& value) { m_gruppenNummern = value; }
  const CStringArrayEx& GetGruppenNamen() const { return m_gruppenNamen; }
  void SetGruppenNamen(const CStringArrayEx& value) { m_gruppenNamen = value; }
  const CStringArrayEx& GetBestellNummern() const { return m_bestellNummern; }
  void SetBestellNummern(const CStringArrayEx& value) { m_bestellNummern = value; }
  const CStringArrayEx& GetArtikel() const { return m_artikel; }
  void SetArtikel(const CStringArrayEx& value) { m_artikel = value; }
  const CStr& GetBemerkungen() const { return m_bemerkungen; }
  void SetBemerkungen(const CStr& value) { m_bemerkungen = value; }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_kundenStatus = 0;
  std::int8_t m_anrede = 2;
  CStr m_vorname;
  CStr m_nachname;
  std::int32_t m_status = 0;
  CDatum m_datum;
  CStr m_thema;
  double m_umsatz = 0.0;
  CShortArray m_gruppenNummern;
  CStringArrayEx m_gruppenNamen;
  CStringArrayEx m_bestellNummern;
  CStringArrayEx m_artikel;
  CStr m_bemerkungen;
};
