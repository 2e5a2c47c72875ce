#include "CKaufListe.h"

#include <array>
#include <cmath>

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

bool CKaufListe::MayShowSameTexts(const CKaufListe& other) const {
  return MayShowSameDay(m_letzterKauf, other.m_letzterKauf) &&
         MayShowSameDay(m_aufbrauchDatum, other.m_aufbrauchDatum);
}

CKaufListe CKaufListe::Linked(const CUmsatz& sale) {
  CKaufListe row;
  row.m_sale = &sale;
  return row;
}

CKaufListe CKaufListe::Detached() const {
  if (m_owned != nullptr || m_sale == nullptr) return *this;
  CKaufListe row = *this;
  row.m_owned = std::make_shared<Owned>(Owned{*m_sale, std::nullopt});
  row.m_sale = &row.m_owned->sale;
  return row;
}

CKaufListe::Owned& CKaufListe::MakeOwned() {
  if (m_owned == nullptr || m_owned.use_count() > 1) {
    const Owned copy = m_owned != nullptr ? *m_owned : Owned{Sale(), std::nullopt};
    m_owned = std::make_shared<Owned>(copy);
    m_sale = &m_owned->sale;
  }
  return *m_owned;
}

const CUmsatz& CKaufListe::Sale() const {
  static const CUmsatz none;
  return m_sale != nullptr ? *m_sale : none;
}

CStr CKaufListe::GetBemerkungen() const {
  if (m_owned != nullptr && m_owned->bemerkungen) return *m_owned->bemerkungen;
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
      {FieldKind::Date, &CKaufListe::m_letzterKauf},
      {FieldKind::Custom, &CKaufListe::m_aufbrauchDatum},
      {FieldKind::Custom},  // the remarks
  }};
  return defs;
}

CStr CKaufListe::CustomFieldText(int field) const {
  if (const int saleField = SaleField(field)) return Sale().GetFieldText(saleField);
  if (field == kFieldBemerkungen) return GetBemerkungen();
  const CStr text = KindText(FieldKind::Date, FieldNames{}, m_aufbrauchDatum);
  if (!m_aufbrauchDatum.IsValid()) return text;  // empty
  const bool reached = m_today.IsValid() && m_aufbrauchDatum.GetDatePart() <= m_today;
  return reached ? CStr("»") + text + CStr("«") : text;
}

int CKaufListe::CustomCompare(const CKaufListe& other, int field) const {
  if (const int saleField = SaleField(field)) return Sale().CompareField(other.Sale(), saleField);
  if (field == kFieldBemerkungen) {
    return KindCompare(FieldKind::Text, GetBemerkungen(), other.GetBemerkungen());
  }
  return KindCompare(FieldKind::Date, m_aufbrauchDatum, other.m_aufbrauchDatum);
}

SortCode CKaufListe::CustomSortCode(int field) const {
  if (const int saleField = SaleField(field)) return SortCodeOf(Sale(), saleField);
  if (field == kFieldBemerkungen) return KindSortCode(FieldKind::Text, GetBemerkungen());
  return KindSortCode(FieldKind::Date, m_aufbrauchDatum);
}

bool CKaufListe::CustomMatch(int field, int op, const CStr& text) const {
  if (const int saleField = SaleField(field)) return Sale().MatchesCondition(saleField, op, text);
  if (field == kFieldBemerkungen) {
    return KindMatch(FieldKind::Text, FieldNames{}, GetBemerkungen(), op, text);
  }
  return KindMatch(FieldKind::Date, FieldNames{}, m_aufbrauchDatum, op, text);
}
