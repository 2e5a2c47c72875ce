#include "CUrlaub.h"

#include <array>

#include "ArchiveFields.h"
#include "CArchive.h"
#include "CKunde.h"
#include "GlobalConstants.h"
#include "RecordRules.h"

namespace {

}  // namespace

std::span<const FieldDef<CUrlaub>> CUrlaub::FieldDefs() {
  static const std::array<FieldDef<CUrlaub>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CUrlaub::m_kundenNr},
      {FieldKind::StatusFlag, &CUrlaub::m_kundenStatus,
       FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CUrlaub::m_anrede},
      {FieldKind::Text, &CUrlaub::m_vorname},
      {FieldKind::Text, &CUrlaub::m_nachname},
      {FieldKind::Date, &CUrlaub::m_abreise},
      {FieldKind::Date, &CUrlaub::m_rueckkunft},
      {FieldKind::Text, &CUrlaub::m_reiseziel},
      {FieldKind::Text, &CUrlaub::m_bemerkungen},
  }};
  return defs;
}

bool CUrlaub::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !IsAcceptedVersion<CUrlaub>(version)) return false;
  ar.Transfer(m_kundenNr);
  SerializeDatum(ar, m_abreise);
  SerializeDatum(ar, m_rueckkunft);
  ar.Transfer(m_reiseziel);
  ar.Transfer(m_bemerkungen);
  return true;
}

// The return may fall on the departure day, whatever the times of day.
bool CUrlaub::IsValid() const {
  return IsKundenNr(m_kundenNr) && m_abreise.IsValidInRange(false) &&
         m_rueckkunft.IsValidInRange(false) &&
         !(m_rueckkunft.GetDatePart() < m_abreise.GetDatePart());
}

CUrlaub CUrlaub::CUrlaub_ForKunde(const CKunde& kunde) {
  CUrlaub urlaub;
  urlaub.m_kundenNr = kunde.GetKundenNr();
  urlaub.m_kundenStatus = kunde.GetStatus();
  urlaub.m_anrede = kunde.GetAnrede();
  urlaub.m_vorname = kunde.GetVorname();
  urlaub.m_nachname = kunde.GetNachname();
  return urlaub;
}
