#include "CUmsatz.h"

#include <array>

#include "ArchiveFields.h"
#include "GlobalConstants.h"
#include "RecordRules.h"
#include "Rounding.h"

namespace {

constexpr std::int16_t kMaxVerbrauchsDauer = 9999;

// Version 258 held these two as 32-bit values of which only the low 16 bits
// (the days) or the low byte (the flag) were used.
constexpr int kFirstNarrowVersion = 259;

template <typename T>
void TransferNarrowed(CArchive& ar, T& value, bool wide) {
  if (wide) {
    value = static_cast<T>(ar.Read<std::int32_t>());
  } else {
    ar.Transfer(value);
  }
}

}  // namespace

std::span<const FieldDef<CUmsatz>> CUmsatz::FieldDefs() {
  static const std::array<FieldDef<CUmsatz>, kFieldCount> defs = {{
      {FieldKind::None},
      {FieldKind::Number, &CUmsatz::m_kundenNr},
      {FieldKind::StatusFlag, &CUmsatz::m_status,
       FieldNames{GlobalConstants::Get().CustomerStatusNames.data(), 14}},
      {FieldKind::Salutation, &CUmsatz::m_anrede},
      {FieldKind::Text, &CUmsatz::m_vorname},
      {FieldKind::Text, &CUmsatz::m_nachname},
      {FieldKind::Text, &CUmsatz::m_bestellNr},
      {FieldKind::Text, &CUmsatz::m_artikel},
      {FieldKind::ShortNumber, &CUmsatz::m_gruppenNr},
      {FieldKind::Text, &CUmsatz::m_gruppe},
      {FieldKind::DateTime, &CUmsatz::m_termin},
      {FieldKind::Date, &CUmsatz::m_kaufDatum},
      {FieldKind::Amount, &CUmsatz::m_einheiten},
      {FieldKind::Amount, &CUmsatz::m_verkaufsPreis},
      {FieldKind::Amount, &CUmsatz::m_gesamtBetrag},
      {FieldKind::ShortNumber, &CUmsatz::m_verbrauchsDauer},
      {FieldKind::YesNo, &CUmsatz::m_betragErhalten},
      {FieldKind::Text, &CUmsatz::m_bemerkungen},
  }};
  return defs;
}

bool CUmsatz::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && !IsAcceptedVersion<CUmsatz>(version)) return false;
  const bool wide = ar.IsLoading() && version < kFirstNarrowVersion;
  ar.Transfer(m_kundenNr);
  SerializeDatum(ar, m_termin);
  SerializeDatum(ar, m_kaufDatum);
  ar.Transfer(m_bestellNr);
  ar.Transfer(m_einheiten);
  ar.Transfer(m_verkaufsPreis);
  TransferNarrowed(ar, m_verbrauchsDauer, wide);
  TransferNarrowed(ar, m_betragErhalten, wide);
  ar.Transfer(m_bemerkungen);
  return true;
}

bool CUmsatz::IsValid() const {
  if (!IsKundenNr(m_kundenNr)) return false;
  if (m_bestellNr.IsEmpty()) return false;
  if (!m_termin.IsValidInRange(true)) return false;
  if (!m_kaufDatum.IsValidInRange(false)) return false;
  // A sale is entered on its appointment's day or later, never before it.
  if (m_termin.IsValid() && m_kaufDatum < m_termin.GetDatePart()) return false;
  if (!(m_einheiten >= 0) || !(m_verkaufsPreis >= 0)) return false;
  return m_verbrauchsDauer >= 0 && m_verbrauchsDauer <= kMaxVerbrauchsDauer;
}

void CUmsatz::ConvertCurrency(double mul, double div) { ConvertAmount(&m_verkaufsPreis, mul, div); }

double CUmsatz::CalcGesamtBetrag() const { return RoundAmount(m_einheiten, m_verkaufsPreis); }
