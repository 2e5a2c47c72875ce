#include "CKinder.h"

#include <array>

#include "ArchiveFields.h"
#include "CArchive.h"
#include "CKunde.h"
#include "GlobalConstants.h"
#include "RecordRules.h"

namespace {

constexpr int kAgeField = 14;

}  // namespace

std::span<const FieldDef<CKinder>> CKinder::FieldDefs() {
  static const std::array<FieldDef<CKinder>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CKinder::m_kundenNr},
      {FieldKind::StatusFlag, &CKinder::m_kundenStatus,
       FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CKinder::m_anrede},
      {FieldKind::Text, &CKinder::m_vorname},
      {FieldKind::Text, &CKinder::m_nachname},
      {FieldKind::OptionalNumber, &CKinder::m_partnerNr},
      {FieldKind::Salutation, &CKinder::m_partnerAnrede},
      {FieldKind::Text, &CKinder::m_partnerVorname},
      {FieldKind::Text, &CKinder::m_partnerNachname},
      {FieldKind::OptionalNumber, &CKinder::m_kindKundenNr},
      {FieldKind::Text, &CKinder::m_kindVorname},
      {FieldKind::Text, &CKinder::m_kindNachname},
      {FieldKind::Anniversary, &CKinder::m_geburtsdatum},
      {FieldKind::Custom, &CKinder::m_alter},  // a count, empty when negative
      {FieldKind::Text, &CKinder::m_sternzeichen},
      {FieldKind::Text, &CKinder::m_bemerkungen},
  }};
  return defs;
}

// ---- the age: a count whose text is empty when there is no valid birthday

CStr CKinder::CustomFieldText(int field) const {
  if (field != kAgeField || m_alter < 0) return CStr();
  return KindText(FieldKind::Count, FieldNames{}, m_alter);
}

int CKinder::CustomCompare(const CKinder& other, int field) const {
  return field == kAgeField ? KindCompare(FieldKind::Count, m_alter, other.m_alter) : 0;
}

SortCode CKinder::CustomSortCode(int field) const {
  return field == kAgeField ? KindSortCode(FieldKind::Count, m_alter) : SortCode{};
}

bool CKinder::CustomMatch(int field, int op, const CStr& text) const {
  return field == kAgeField && KindMatch(FieldKind::Count, FieldNames{}, m_alter, op, text);
}

// ---- archive and validity

bool CKinder::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !IsAcceptedVersion<CKinder>(version)) return false;
  ar.Transfer(m_kundenNr);
  ar.Transfer(m_kindKundenNr);
  // A child that is a customer takes the rest from its own customer record.
  if (m_kindKundenNr == 0) {
    ar.Transfer(m_kindVorname);
    ar.Transfer(m_kindNachname);
    SerializeDatum(ar, m_geburtsdatum);
    ar.Transfer(m_bemerkungen);
  }
  return true;
}

bool CKinder::IsValid() const {
  if (!IsKundenNr(m_kundenNr)) return false;
  if (m_kindKundenNr == m_kundenNr) return false;
  if (m_kindKundenNr == 0) return !m_kindVorname.IsEmpty() || !m_kindNachname.IsEmpty();
  return IsKundenNr(m_kindKundenNr) && m_kindKundenNr != m_partnerNr;
}

void CKinder::InitForKunde(const CKunde& kunde) {
  *this = CKinder();
  m_kundenNr = kunde.GetKundenNr();
  m_kundenStatus = kunde.GetStatus();
  m_anrede = kunde.GetAnrede();
  m_vorname = kunde.GetVorname();
  m_nachname = kunde.GetNachname();
  m_partnerNr = kunde.GetPartnerNr();
  m_partnerAnrede = kunde.GetPartnerAnrede();
  m_partnerVorname = kunde.GetPartnerVorname();
  m_partnerNachname = kunde.GetPartnerNachname();
}

CStr CKinder::GetFullName() const {
  CStr name = m_kindVorname + " " + m_kindNachname;
  return name.Trim(" ");
}

void CKinder::SetFromKunde(const CKunde& kunde) {
  m_kindVorname = kunde.GetVorname();
  m_kindNachname = kunde.GetNachname();
  m_geburtsdatum = kunde.GetGeburtsdatum();
  m_bemerkungen = kunde.GetGeburtsname().IsEmpty() ? CStr()
                                                   : CStr("Geburtsname ") + kunde.GetGeburtsname();
}
