#include "CKunde.h"

#include <array>
#include <type_traits>
#include <utility>
#include <variant>

#include "ArchiveFields.h"
#include "FieldValues.h"
#include "GlobalConstants.h"
#include "RecordRules.h"

namespace {

// Salutation name and blank, first name and blank, last name; the caller
// removes trailing blanks.
CStr NameLine(const CStr& salutation, const CStr& first, const CStr& last) {
  CStr text;
  if (!salutation.IsEmpty()) text += salutation + " ";
  if (!first.IsEmpty()) text += first + " ";
  text += last;
  return text;
}

// Versions before 261 keep the flag in 32 bits, of which the low byte is used.
void TransferFlag(CArchive& ar, std::int8_t& flag, bool asByte) {
  if (asByte) {
    ar.Transfer(flag);
  } else {
    flag = static_cast<std::int8_t>(ar.Read<std::int32_t>() & 0xFF);
  }
}

}  // namespace

std::span<const FieldDef<CKunde>> CKunde::FieldDefs() {
  using K = FieldKind;
  static const FieldNames statuses{GlobalConstants::Get().CustomerStatusNames.data(), kStatusCount};
  static const std::array<FieldDef<CKunde>, kFieldCount> defs = {{
      {K::None},
      {K::Number, &CKunde::m_kundenNr},
      {K::StatusFlag, &CKunde::m_status, statuses},
      {K::Salutation, &CKunde::m_anrede},
      {K::Text, &CKunde::m_vorname},
      {K::Text, &CKunde::m_nachname},
      {K::Text, &CKunde::m_geburtsname},
      {K::Text, &CKunde::m_strasse},
      {K::Text, &CKunde::m_plz},
      {K::Text, &CKunde::m_ort},
      {K::YesNo, &CKunde::m_geheimnummern},  // 10
      {K::Text, &CKunde::m_telefon1},
      {K::Text, &CKunde::m_telefon2},
      {K::Text, &CKunde::m_telefon3},
      {K::Text, &CKunde::m_email},
      {K::Date, &CKunde::m_geburtsdatum},
      {K::Text, &CKunde::m_beruf},
      {K::OptionalNumber, &CKunde::m_partnerNr},
      {K::Salutation, &CKunde::m_partnerAnrede},
      {K::Text, &CKunde::m_partnerVorname},
      {K::Text, &CKunde::m_partnerNachname},  // 20
      {K::Date, &CKunde::m_partnerGeburtsdatum},
      {K::Date, &CKunde::m_hochzeitsdatum},
      {K::Text, &CKunde::m_kontakt},
      {K::Date, &CKunde::m_letzterKontakt},
      {K::Date, &CKunde::m_naechsterKontakt},
      {K::Date, &CKunde::m_kundeSeit},
      {K::DateTime, &CKunde::m_letzterTermin},
      {K::DateTime, &CKunde::m_fixierterTermin},
      {K::Date, &CKunde::m_geplanterTermin},
      {K::Window, &CKunde::m_letzterUrlaub},  // 30
      {K::Window, &CKunde::m_naechsterUrlaub},
      {K::Date, &CKunde::m_taDatum},
      {K::Date, &CKunde::m_gvDatum},
      {K::Date, &CKunde::m_gpDatum},
      {K::Text, &CKunde::m_bemerkungen},
      {K::Amount, &CKunde::m_umsatzBzr1},  // 36
      {K::Amount, &CKunde::m_umsatzBzr2},
      {K::Difference, &CKunde::m_umsatzDiff},
      {K::Increase, &CKunde::m_umsatzSteig},
      {K::Amount, &CKunde::m_monatsumsatzBzr1},  // 40
      {K::Amount, &CKunde::m_monatsumsatzBzr2},
      {K::Difference, &CKunde::m_monatsumsatzDiff},
      {K::Increase, &CKunde::m_monatsumsatzSteig},
      {K::Count, &CKunde::m_terminAnzahlBzr1},
      {K::Count, &CKunde::m_terminAnzahlBzr2},
      {K::CountDifference, &CKunde::m_terminAnzahlDiff},
      {K::Increase, &CKunde::m_terminAnzahlSteig},
      {K::Amount, &CKunde::m_terminUmsatzBzr1},
      {K::Amount, &CKunde::m_terminUmsatzBzr2},
      {K::Difference, &CKunde::m_terminUmsatzDiff},  // 50
      {K::Increase, &CKunde::m_terminUmsatzSteig},
      {K::Amount, &CKunde::m_mittlTerminUmsatzBzr1},
      {K::Amount, &CKunde::m_mittlTerminUmsatzBzr2},
      {K::Difference, &CKunde::m_mittlTerminUmsatzDiff},
      {K::Increase, &CKunde::m_mittlTerminUmsatzSteig},
      {K::Share, &CKunde::m_nachbestellAnteilBzr1},
      {K::Share, &CKunde::m_nachbestellAnteilBzr2},
      {K::ShareDifference, &CKunde::m_nachbestellAnteilDiff},
      {K::Increase, &CKunde::m_nachbestellAnteilSteig},  // 59
  }};
  return defs;
}

bool CKunde::IsEqual(const CKunde& other) const {
  return FieldTextsEqual(*this, other) && m_skinData.IsEqual(other.m_skinData) &&
         m_healthData.IsEqual(other.m_healthData);
}

// ---- archive

bool CKunde::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) return Transfer(ar, kCurrentVersion);
  if (!IsAcceptedVersion<CKunde>(version)) return false;
  CKunde loaded;
  if (!loaded.Transfer(ar, version)) return false;
  *this = std::move(loaded);
  return true;
}

bool CKunde::Transfer(CArchive& ar, int version) {
  ar.Transfer(m_kundenNr);
  ar.Transfer(m_status);
  if (version >= 261) ar.Transfer(m_anrede);
  for (CStr* text : {&m_vorname, &m_nachname, &m_geburtsname, &m_strasse, &m_plz, &m_ort}) {
    ar.Transfer(*text);
  }
  TransferFlag(ar, m_geheimnummern, version >= 261);
  for (CStr* text : {&m_telefon1, &m_telefon2, &m_telefon3}) ar.Transfer(*text);
  if (version >= 260) ar.Transfer(m_email);
  SerializeDatum(ar, m_geburtsdatum);
  ar.Transfer(m_beruf);
  ar.Transfer(m_partnerNr);
  if (m_partnerNr == 0) TransferPartner(ar, version);
  if (version >= 258) SerializeDatum(ar, m_hochzeitsdatum);
  ar.Transfer(m_kontakt);
  for (CDatum* date :
       {&m_letzterKontakt, &m_naechsterKontakt, &m_kundeSeit, &m_taDatum, &m_gvDatum, &m_gpDatum}) {
    SerializeDatum(ar, *date);
  }
  ar.Transfer(m_bemerkungen);
  if (!m_skinData.Serialize(ar, version)) return false;
  if (version >= 259 && !m_healthData.Serialize(ar, version)) return false;
  return true;
}

// A partner held in this record.
void CKunde::TransferPartner(CArchive& ar, int version) {
  if (version >= 261) ar.Transfer(m_partnerAnrede);
  ar.Transfer(m_partnerVorname);
  ar.Transfer(m_partnerNachname);
  SerializeDatum(ar, m_partnerGeburtsdatum);
}

// ---- validity

bool CKunde::IsValid() const {
  if (!IsKundenNr(m_kundenNr)) return false;
  if (FlagToIndex(m_status, kStatusCount) < 0) return false;
  if (!IsSalutation(m_anrede)) return false;
  if (m_vorname.IsEmpty() && m_nachname.IsEmpty()) return false;
  if (!m_email.IsEmpty() && !m_email.IsValidMailAddress()) return false;
  if (!m_geburtsdatum.IsValidInRange(true)) return false;
  if (m_partnerNr == m_kundenNr) return false;
  if (m_partnerNr != 0 && !(IsKundenNr(m_partnerNr) && IsSalutation(m_partnerAnrede))) return false;
  for (const CDatum* date : {&m_partnerGeburtsdatum, &m_hochzeitsdatum, &m_letzterKontakt,
                             &m_naechsterKontakt, &m_kundeSeit, &m_taDatum, &m_gvDatum, &m_gpDatum}) {
    if (!date->IsValidInRange(true)) return false;
  }
  return true;
}

// ---- customer operations

CStr CKunde::GetDisplayName(bool withNumber, bool withBirth) const {
  CStr text;
  if (withNumber) text = GetFieldText(1) + " / ";
  text += NameLine(GetFieldText(3), m_vorname, m_nachname);
  text.TrimRight(" ");
  if (withBirth) {
    if (!m_geburtsname.IsEmpty()) text += " geb. " + m_geburtsname;
    if (m_geburtsdatum.IsValid()) text += " (" + GetFieldText(15) + ")";
  }
  return text;
}

CStr CKunde::GetPartnerName() const {
  CStr text = NameLine(GetFieldText(18), m_partnerVorname, m_partnerNachname);
  text.TrimRight(" ");
  return text;
}

void CKunde::ClearStatistics() {
  const auto defs = FieldDefs();
  for (std::size_t field = kFirstStatisticsField; field < defs.size(); ++field) {
    std::visit(
        [this](auto member) {
          using Member = decltype(member);
          if constexpr (!std::is_same_v<Member, std::monostate>) {
            using Value = std::remove_cvref_t<decltype(this->*member)>;
            if constexpr (std::is_arithmetic_v<Value>) this->*member = Value{};
          }
        },
        defs[field].member);
  }
}

void CKunde::CopyPartnerData(const CKunde& partner) {
  m_partnerNr = partner.m_kundenNr;
  m_partnerAnrede = partner.m_anrede;
  m_partnerVorname = partner.m_vorname;
  m_partnerNachname = partner.m_nachname;
  m_partnerGeburtsdatum = partner.m_geburtsdatum;
}
