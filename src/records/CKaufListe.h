#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "CDatum.h"
#include "CUmsatz.h"
#include "text/CStr.h"
#include "RecordFields.h"
#include "RecordType.h"

// One row of the list of brokered products: the sums over the sales of one
// customer and one product, the last purchase and the day its units are
// expected to be used up. Built afresh from the sales whenever the list is
// shown; never stored.
//
// A row holds only its sums, its use-up date and the day it was built;
// customer, product, last purchase and remarks it reads from the sale that
// opened it (the latest one), either where that sale lies (Linked: the row
// must not outlive the sale's place, as the purchase list sees to) or in a
// copy of its own (Detached: copies share it). A row without a sale reads as
// a sale of default values. A setter of a field read from the sale gives the
// row its own copy first. A list holds hundreds of thousands of rows, so a
// row is kept to six words.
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

  CKaufListe() = default;
  CKaufListe(const CKaufListe& other);
  CKaufListe(CKaufListe&& other) noexcept
      : m_sale(std::exchange(other.m_sale, 0)),
        m_einheiten(other.m_einheiten),
        m_umsatz(other.m_umsatz),
        m_aufbrauchDatum(other.m_aufbrauchDatum),
        m_today(other.m_today) {}
  CKaufListe& operator=(const CKaufListe& other);
  CKaufListe& operator=(CKaufListe&& other) noexcept;
  ~CKaufListe() { Release(); }

  // A row reading the sale where it lies.
  static CKaufListe Linked(const CUmsatz& sale);
  // The same row reading a copy of its sale of its own.
  CKaufListe Detached() const;

  static std::span<const FieldDef<CKaufListe>> FieldDefs();
  // The last purchase is a date the row reads from its sale.
  static bool IsCustomDateField(int field) { return field == kFieldLetzterKauf; }

  // Equal when every field shows the same text.
  bool IsEqual(const CKaufListe& other) const { return FieldTextsEqual(*this, other); }
  // False when the rows' dates fall on other days, so that their texts
  // differ; a quick test before the texts are compared.
  bool MayShowSameTexts(const CKaufListe& other) const;
  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const CKaufListe& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }
  bool MatchesCondition(int field, int op, const CStr& text) const {
    return MatchesConditionOf(*this, field, op, text);
  }

  // The fields read from the sale, as the sale's own fields. The use-up
  // date: "%d.%m.%Y", between "»" and "«" once its day has come (the day the
  // row was built or earlier, see SetToday); empty when the date is not
  // valid. Order and conditions take the date itself. The last purchase:
  // the sale's purchase date. The remarks: the sale's remarks followed by
  // its units, or the text set.
  CStr CustomFieldText(int field) const;
  int CustomCompare(const CKaufListe& other, int field) const;
  SortCode CustomSortCode(int field) const;
  bool CustomMatch(int field, int op, const CStr& text) const;

  std::int32_t GetKundenNr() const { return Sale().GetKundenNr(); }
  void SetKundenNr(std::int32_t value) { OwnSale().SetKundenNr(value); }
  std::int32_t GetStatus() const { return Sale().GetStatus(); }
  void SetStatus(std::int32_t value) { OwnSale().SetStatus(value); }
  std::int8_t GetAnrede() const { return Sale().GetAnrede(); }
  void SetAnrede(std::int8_t value) { OwnSale().SetAnrede(value); }
  const CStr& GetVorname() const { return Sale().GetVorname(); }
  void SetVorname(const CStr& value) { OwnSale().SetVorname(value); }
  const CStr& GetNachname() const { return Sale().GetNachname(); }
  void SetNachname(const CStr& value) { OwnSale().SetNachname(value); }
  const CStr& GetBestellNr() const { return Sale().GetBestellNr(); }
  void SetBestellNr(const CStr& value) { OwnSale().SetBestellNr(value); }
  const CStr& GetArtikelBezeichnung() const { return Sale().GetArtikelBezeichnung(); }
  void SetArtikelBezeichnung(const CStr& value) { OwnSale().SetArtikelBezeichnung(value); }
  std::int16_t GetGruppenNr() const { return Sale().GetGruppenNr(); }
  void SetGruppenNr(std::int16_t value) { OwnSale().SetGruppenNr(value); }
  const CStr& GetGruppenBezeichnung() const { return Sale().GetGruppenBezeichnung(); }
  void SetGruppenBezeichnung(const CStr& value) { OwnSale().SetGruppenBezeichnung(value); }
  double GetEinheiten() const { return m_einheiten; }
  void SetEinheiten(double value) { m_einheiten = value; }
  double GetUmsatz() const { return m_umsatz; }
  void SetUmsatz(double value) { m_umsatz = value; }
  const CDatum& GetLetzterKauf() const { return Sale().GetKaufDatum(); }
  void SetLetzterKauf(const CDatum& value);
  const CDatum& GetAufbrauchDatum() const { return m_aufbrauchDatum; }
  void SetAufbrauchDatum(const CDatum& value) { m_aufbrauchDatum = value; }
  CStr GetBemerkungen() const;
  void SetBemerkungen(const CStr& value);
  // The day the row was built, which marks a use-up date that has come;
  // whoever builds the rows reads today once and gives it to each. A row
  // without it marks nothing.
  CDatum GetToday() const;
  void SetToday(const CDatum& today);

  // The sale the row reads.
  const CUmsatz& Sale() const {
    if (const Owned* owned = OwnedCopy()) return owned->sale;
    return m_sale != 0 ? *reinterpret_cast<const CUmsatz*>(m_sale) : NoSale();
  }

 private:
  // The copy of a sale a row owns, with remarks set in place of the sale's;
  // shared by the row's copies until one of them changes it.
  struct Owned {
    mutable std::atomic<int> refs{1};
    CUmsatz sale;
    std::optional<CStr> bemerkungen;
  };
  static constexpr std::uintptr_t kOwnedTag = 1;
  static constexpr std::int32_t kNoDay = INT32_MIN;

  static const CUmsatz& NoSale();
  const Owned* OwnedCopy() const {
    if ((m_sale & kOwnedTag) == 0) return nullptr;
    return reinterpret_cast<const Owned*>(m_sale & ~kOwnedTag);
  }
  // The row's date of the field: the last purchase or the use-up date.
  const CDatum& DateOf(int field) const;
  // The copy the row owns and no other row shares, made now if need be.
  Owned& MakeOwned();
  CUmsatz& OwnSale();
  void Adopt(Owned* owned);
  void Release() {
    if (OwnedCopy() != nullptr) ReleaseOwned();
    m_sale = 0;
  }
  void ReleaseOwned();

  // The sale read: its address where it lies, or the address of the row's
  // Owned copy with kOwnedTag set; 0 for none.
  std::uintptr_t m_sale = 0;
  double m_einheiten = 0;  // sum over the sales
  double m_umsatz = 0;     // sum over the sales
  CDatum m_aufbrauchDatum;  // the latest use-up day of the sales
  std::int32_t m_today = kNoDay;  // the day number; not a field of the list
};
