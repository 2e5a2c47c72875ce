#include "CGruppe.h"

#include <array>

#include "CArchive.h"
#include "GlobalConstants.h"
#include "RecordRules.h"

namespace {

constexpr int kStatusCount = 2;

}  // namespace

std::span<const FieldDef<CGruppe>> CGruppe::FieldDefs() {
  using K = FieldKind;
  using G = CGruppe;
  static const std::array<FieldDef<G>, kFieldCount> defs = {{
      {K::None},
      {K::ShortNumber, &G::m_gruppenNr},
      {K::Text, &G::m_name},
      {K::StatusFlag, &G::m_status,
       FieldNames{GlobalConstants::Get().GroupStatusNames.data(), kStatusCount}},
      {K::Amount, &G::m_einheitenBzr1},
      {K::Amount, &G::m_einheitenBzr2},
      {K::Difference, &G::m_einheitenDiff},
      {K::Increase, &G::m_einheitenSteig},
      {K::Amount, &G::m_umsatzBzr1},
      {K::Amount, &G::m_umsatzBzr2},
      {K::Difference, &G::m_umsatzDiff},
      {K::Increase, &G::m_umsatzSteig},
      {K::Count, &G::m_terminAnzahlBzr1},
      {K::Count, &G::m_terminAnzahlBzr2},
      {K::CountDifference, &G::m_terminAnzahlDiff},
      {K::Increase, &G::m_terminAnzahlSteig},
      {K::Amount, &G::m_terminUmsatzBzr1},
      {K::Amount, &G::m_terminUmsatzBzr2},
      {K::Difference, &G::m_terminUmsatzDiff},
      {K::Increase, &G::m_terminUmsatzSteig},
      {K::Share, &G::m_nachbestellBzr1},
      {K::Share, &G::m_nachbestellBzr2},
      {K::ShareDifference, &G::m_nachbestellDiff},
      {K::Increase, &G::m_nachbestellSteig},
      {K::Count, &G::m_kundenBzr1},
      {K::Count, &G::m_kundenBzr2},
      {K::CountDifference, &G::m_kundenDiff},
      {K::Increase, &G::m_kundenSteig},
  }};
  return defs;
}

bool CGruppe::IsEqual(const CGruppe& other) const { return FieldTextsEqual(*this, other); }

bool CGruppe::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && version != kCurrentVersion) return false;
  ar.Transfer(m_gruppenNr);
  ar.Transfer(m_name);
  ar.Transfer(m_status);
  return true;
}

bool CGruppe::IsValid() const {
  return IsGruppenNr(m_gruppenNr) && !m_name.IsEmpty() &&
         FlagToIndex(m_status, kStatusCount) >= 0;
}

CStr CGruppe::GetDisplayName() const { return GetFieldText(1) + " / " + m_name; }

void CGruppe::ClearStatistics() {
  m_einheitenBzr1 = m_einheitenBzr2 = m_einheitenDiff = m_einheitenSteig = 0;
  m_umsatzBzr1 = m_umsatzBzr2 = m_umsatzDiff = m_umsatzSteig = 0;
  m_terminAnzahlBzr1 = m_terminAnzahlBzr2 = m_terminAnzahlDiff = 0;
  m_terminAnzahlSteig = 0;
  m_terminUmsatzBzr1 = m_terminUmsatzBzr2 = m_terminUmsatzDiff = m_terminUmsatzSteig = 0;
  m_nachbestellBzr1 = m_nachbestellBzr2 = m_nachbestellDiff = 0;
  m_nachbestellSteig = 0;
  m_kundenBzr1 = m_kundenBzr2 = m_kundenDiff = 0;
  m_kundenSteig = 0;
}
