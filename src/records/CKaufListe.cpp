#include "CKaufListe.h"

#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The sale's field a field of the row shows; 0 for the row's own fields.
int SaleField(int field) {
  return field >= CKaufListe::kFieldKundenNr && field <= CKaufListe::kFieldGruppe ? field : 0;
}

// False when the dates show different texts: one valid and one not, or
// two valid ones on different days.
bool MayShowSameDay(const CDatum& a, const CDatum& b) {
  if (a.IsValid() != b.IsValid()) return false;
  return !a.IsValid() || std::abs(a.GetDaysTo(b)) < 1.0;
}

}  // namespace

CKaufListe::CKaufListe(const CKaufListe& other)
    : m_sale(other.m_sale),
      m_einheiten(other.m_einheiten),
      m_umsatz(other.m_umsatz),
      m_aufbrauchDatum(other.m_aufbrauchDatum),
      m_today(other.m_today) {
  if (const Owned* owned = OwnedCopy()) owned->refs.fetch_add(1, std::memory_order_relaxed);
}

CKaufListe& CKaufListe::operator=(const CKaufListe& other) {
  if (this != &other) *this = CKaufListe(other);
  return *this;
}

CKaufListe& CKaufListe::operator=(CKaufListe&& other) noexcept {
  if (this != &other) {
    Release();
    m_sale = std::exchange(other.m_sale, 0);
    m_einheiten = other.m_einheiten;
    m_umsatz = other.m_umsatz;
    m_aufbrauchDatum = other.m_aufbrauchDatum;
    m_today = other.m_today;
  }
  return *this;
}

void CKaufListe::ReleaseOwned() {
  const Owned* owned = OwnedCopy();
  if (owned->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete owned;
}

void CKaufListe::Adopt(Owned* owned) {
  Release();
  m_sale = reinterpret_cast<std::uintptr_t>(owned) | kOwnedTag;
}

bool CKaufListe::MayShowSameTexts(const CKaufListe& other) const {
  return MayShowSameDay(m_aufbrauchDatum, other.m_aufbrauchDatum) &&
         MayShowSameDay(GetLetzterKauf(), other.GetLetzterKauf());
}

CKaufListe CKaufListe::Linked(const CUmsatz& sale) {
  CKaufListe row;
  row.m_sale = reinterpret_cast<std::uintptr_t>(&sale);
  return row;
}

CKaufListe CKaufListe::Detached() const {
  if (OwnedCopy() != nullptr || m_sale == 0) return *this;
  CKaufListe row = *this;
  row.MakeOwned();
  return row;
}

CKaufListe::Owned& CKaufListe::MakeOwned() {
  const Owned* owned = OwnedCopy();
  if (owned == nullptr || owned->refs.load(std::memory_order_acquire) > 1) {
    auto* copy = new Owned;
    copy->sale = Sale();
    if (owned != nullptr) copy->bemerkungen = owned->bemerkungen;
    Adopt(copy);
  }
  return *const_cast<Owned*>(OwnedCopy());
}

CUmsatz& CKaufListe::OwnSale() { return MakeOwned().sale; }

const CUmsatz& CKaufListe::NoSale() {
  static const CUmsatz none;
  return none;
}

void CKaufListe::SetLetzterKauf(const CDatum& value) {
  const CDatum& now = GetLetzterKauf();
  if (now.GetStatus() != value.GetStatus() || now.GetValue() != value.GetValue()) {
    OwnSale().SetKaufDatum(value);
  }
}

CDatum CKaufListe::GetToday() const {
  CDatum today;
  if (m_today != kNoDay) today.SetRaw(CDatum::kValid, m_today);
  return today;
}

void CKaufListe::SetToday(const CDatum& today) {
  const CDatum day = today.GetDatePart();
  const double value = day.GetValue();
  const bool whole = day.IsValid() && value == std::trunc(value) && value > kNoDay &&
                     value <= INT32_MAX;
  m_today = whole ? static_cast<std::int32_t>(value) : kNoDay;
}

CStr CKaufListe::GetBemerkungen() const {
  if (const Owned* owned = OwnedCopy(); owned != nullptr && owned->bemerkungen) {
    return *owned->bemerkungen;
  }
  const CUmsatz& sale = Sale();
  if (sale.GetBemerkungen().IsEmpty()) return CStr();
  return sale.GetBemerkungen() + CStr(" (") + sale.GetFieldText(CUmsatz::kFieldEinheiten) +
         CStr(" Einh.)");
}

void CKaufListe::SetBemerkungen(const CStr& value) { MakeOwned().bemerkungen = value; }

std::span<const FieldDef<CKaufListe>> CKaufListe::FieldDefs() {
  static const std::array<FieldDef<CKaufListe>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Custom},  // customer number .. group: the sale's
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Custom},
      {FieldKind::Amount, &CKaufListe::m_einheiten},
      {FieldKind::Amount, &CKaufListe::m_umsatz},
      {FieldKind::Custom},  // the sale's purchase date
      {FieldKind::Custom, &CKaufListe::m_aufbrauchDatum},
      {FieldKind::Custom},  // the remarks
  }};
  return defs;
}

const CDatum& CKaufListe::DateOf(int field) const {
  return field == kFieldLetzterKauf ? GetLetzterKauf() : m_aufbrauchDatum;
}

CStr CKaufListe::CustomFieldText(int field) const {
  if (const int saleField = SaleField(field)) return Sale().GetFieldText(saleField);
  if (field == kFieldBemerkungen) return GetBemerkungen();
  const CDatum& date = DateOf(field);
  const CStr text = KindText(FieldKind::Date, FieldNames{}, date);
  if (field == kFieldLetzterKauf || !date.IsValid()) return text;  // empty when not valid
  const bool reached = m_today != kNoDay && date.GetDatePart() <= GetToday();
  return reached ? CStr("»") + text + CStr("«") : text;
}

int CKaufListe::CustomCompare(const CKaufListe& other, int field) const {
  if (const int saleField = SaleField(field)) return Sale().CompareField(other.Sale(), saleField);
  if (field == kFieldBemerkungen) {
    return KindCompare(FieldKind::Text, GetBemerkungen(), other.GetBemerkungen());
  }
  return KindCompare(FieldKind::Date, DateOf(field), other.DateOf(field));
}

SortCode CKaufListe::CustomSortCode(int field) const {
  if (const int saleField = SaleField(field)) return SortCodeOf(Sale(), saleField);
  if (field == kFieldBemerkungen) return KindSortCode(FieldKind::Text, GetBemerkungen());
  return KindSortCode(FieldKind::Date, DateOf(field));
}

bool CKaufListe::CustomMatch(int field, int op, const CStr& text) const {
  if (const int saleField = SaleField(field)) return Sale().MatchesCondition(saleField, op, text);
  if (field == kFieldBemerkungen) {
    return KindMatch(FieldKind::Text, FieldNames{}, GetBemerkungen(), op, text);
  }
  return KindMatch(FieldKind::Date, FieldNames{}, DateOf(field), op, text);
}

static_assert(sizeof(CKaufListe) <= 6 * sizeof(void*), "a purchase row is kept to six words");
