#include "CProdukt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "CArchive.h"
#include "GlobalConstants.h"
#include "RecordRules.h"
#include "Rounding.h"

namespace {

// The highest rate a product may carry, as the 32-bit value it is held in.
constexpr float kMaxMwstSatz = 99.9f;
constexpr int kMaxVerbrauchsdauer = 9999;
constexpr int kStatusCount = 2;

bool IsPrice(double value) { return std::isfinite(value) && value >= 0; }

}  // namespace

std::span<const FieldDef<CProdukt>> CProdukt::FieldDefs() {
  using K = FieldKind;
  using P = CProdukt;
  static const std::array<FieldDef<P>, kFieldCount> defs = {{
      {K::None},
      {K::Text, &P::m_bestellNr},
      {K::Text, &P::m_bezeichnung},
      {K::Text, &P::m_inhalt},
      {K::StatusFlag, &P::m_status,
       FieldNames{GlobalConstants::Get().ProductStatusNames.data(), kStatusCount}},
      {K::ShortNumber, &P::m_gruppenNr},
      {K::Text, &P::m_gruppenName},
      {K::Amount, &P::m_verkaufspreis},
      {K::Amount, &P::m_basisvolumen},
      {K::Amount, &P::m_punktewert},
      {K::Share, &P::m_mwstSatz},
      {K::ShortNumber, &P::m_verbrauchsdauer},
      {K::Amount, &P::m_demoEinheiten},
      {K::Amount, &P::m_demoWert},
      {K::Amount, &P::m_einheitenBzr1},
      {K::Amount, &P::m_einheitenBzr2},
      {K::Difference, &P::m_einheitenDiff},
      {K::Increase, &P::m_einheitenSteig},
      {K::Amount, &P::m_umsatzBzr1},
      {K::Amount, &P::m_umsatzBzr2},
      {K::Difference, &P::m_umsatzDiff},
      {K::Increase, &P::m_umsatzSteig},
      {K::Amount, &P::m_terminUmsatzBzr1},
      {K::Amount, &P::m_terminUmsatzBzr2},
      {K::Difference, &P::m_terminUmsatzDiff},
      {K::Increase, &P::m_terminUmsatzSteig},
      {K::Share, &P::m_nachbestellBzr1},
      {K::Share, &P::m_nachbestellBzr2},
      {K::ShareDifference, &P::m_nachbestellDiff},
      {K::Increase, &P::m_nachbestellSteig},
      {K::Count, &P::m_kundenBzr1},
      {K::Count, &P::m_kundenBzr2},
      {K::CountDifference, &P::m_kundenDiff},
      {K::Increase, &P::m_kundenSteig},
  }};
  return defs;
}

bool CProdukt::IsEqual(const CProdukt& other) const { return FieldTextsEqual(*this, other); }

bool CProdukt::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    version = kCurrentVersion;
  } else if (!IsAcceptedVersion<CProdukt>(version)) {
    return false;
  }
  ar.Transfer(m_bestellNr);
  ar.Transfer(m_bezeichnung);
  ar.Transfer(m_inhalt);
  ar.Transfer(m_status);
  ar.Transfer(m_gruppenNr);
  ar.Transfer(m_verkaufspreis);
  ar.Transfer(m_basisvolumen);
  ar.Transfer(m_punktewert);
  TransferMwstSatz(ar, version);
  TransferVerbrauchsdauer(ar, version);
  ar.Transfer(m_demoEinheiten);
  return true;
}

// 259 and later: a 32-bit float; 258: whole percent as a 32-bit integer;
// 257: no rate at all.
void CProdukt::TransferMwstSatz(CArchive& ar, int version) {
  if (version >= 259) {
    ar.Transfer(m_mwstSatz);
  } else if (version == 258) {
    m_mwstSatz = static_cast<float>(ar.Read<std::int32_t>());
  } else {
    m_mwstSatz = 0;
  }
}

// 260: 16 bits; before: 32 bits of which the low 16 count.
void CProdukt::TransferVerbrauchsdauer(CArchive& ar, int version) {
  if (version >= 260) {
    ar.Transfer(m_verbrauchsdauer);
  } else {
    m_verbrauchsdauer = static_cast<std::int16_t>(ar.Read<std::int32_t>());
  }
}

bool CProdukt::IsValid() const {
  return !m_bestellNr.IsEmpty() && !m_bezeichnung.IsEmpty() &&
         FlagToIndex(m_status, kStatusCount) >= 0 &&
         IsGruppenNr(m_gruppenNr) && IsPrice(m_verkaufspreis) && IsPrice(m_basisvolumen) &&
         IsPrice(m_punktewert) && m_mwstSatz >= 0.0f && m_mwstSatz <= kMaxMwstSatz &&
         m_verbrauchsdauer >= 0 && m_verbrauchsdauer <= kMaxVerbrauchsdauer &&
         m_demoEinheiten >= -kStockLimit && m_demoEinheiten <= kStockLimit;
}

CStr CProdukt::GetDisplayName(bool withContent) const {
  CStr text = m_bestellNr + " / " + m_bezeichnung;
  if (withContent && !m_inhalt.IsEmpty()) text += " (" + m_inhalt + ")";
  return text;
}

void CProdukt::ConvertCurrency(double mul, double div) {
  ConvertAmount(&m_verkaufspreis, mul, div);
  ConvertAmount(&m_basisvolumen, mul, div);
}

void CProdukt::SetDemoStock(double value, bool set) {
  const double units = set ? value : Round(m_demoEinheiten + value, 2);
  m_demoEinheiten = std::clamp(units, -kStockLimit, kStockLimit);
  m_demoWert = RoundAmount(m_demoEinheiten, m_verkaufspreis);
}

void CProdukt::ClearStatistics() {
  m_einheitenBzr1 = m_einheitenBzr2 = m_einheitenDiff = m_einheitenSteig = 0;
  m_umsatzBzr1 = m_umsatzBzr2 = m_umsatzDiff = m_umsatzSteig = 0;
  m_terminUmsatzBzr1 = m_terminUmsatzBzr2 = m_terminUmsatzDiff = m_terminUmsatzSteig = 0;
  m_nachbestellBzr1 = m_nachbestellBzr2 = m_nachbestellDiff = 0;
  m_nachbestellSteig = 0;
  m_kundenBzr1 = m_kundenBzr2 = m_kundenDiff = 0;
  m_kundenSteig = 0;
}
