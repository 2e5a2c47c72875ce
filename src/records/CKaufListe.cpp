#include "CKaufListe.h"

#include <array>

#include "GlobalConstants.h"

std::span<const FieldDef<CKaufListe>> CKaufListe::FieldDefs() {
  static const std::array<FieldDef<CKaufListe>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CKaufListe::m_kundenNr},
      {FieldKind::StatusFlag, &CKaufListe::m_status,
       FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CKaufListe::m_anrede},
      {FieldKind::Text, &CKaufListe::m_vorname},
      {FieldKind::Text, &CKaufListe::m_nachname},
      {FieldKind::Text, &CKaufListe::m_bestellNr},
      {FieldKind::Text, &CKaufListe::m_artikel},
      {FieldKind::ShortNumber, &CKaufListe::m_gruppenNr},
      {FieldKind::Text, &CKaufListe::m_gruppe},
      {FieldKind::Amount, &CKaufListe::m_einheiten},
      {FieldKind::Amount, &CKaufListe::m_umsatz},
      {FieldKind::Date, &CKaufListe::m_letzterKauf},
      {FieldKind::Custom, &CKaufListe::m_aufbrauchDatum},
      {FieldKind::Text, &CKaufListe::m_bemerkungen},
  }};
  return defs;
}

// The only custom field is the use-up date (field 13).
CStr CKaufListe::CustomFieldText(int) const {
  const CStr text = KindText(FieldKind::Date, FieldNames{}, m_aufbrauchDatum);
  if (!m_aufbrauchDatum.IsValid()) return text;  // empty
  const bool reached = m_today.IsValid() && m_aufbrauchDatum.GetDatePart() <= m_today;
  return reached ? CStr("»") + text + CStr("«") : text;
}

int CKaufListe::CustomCompare(const CKaufListe& other, int) const {
  return KindCompare(FieldKind::Date, m_aufbrauchDatum, other.m_aufbrauchDatum);
}

SortCode CKaufListe::CustomSortCode(int) const {
  return KindSortCode(FieldKind::Date, m_aufbrauchDatum);
}

bool CKaufListe::CustomMatch(int, int op, const CStr& text) const {
  return KindMatch(FieldKind::Date, FieldNames{}, m_aufbrauchDatum, op, text);
}
