#include "CBestellPosition.h"

#include <array>
#include <cmath>

#include "CArchive.h"
#include "CProdukt.h"
#include "Rounding.h"

namespace {

bool IsPrice(double value) { return std::isfinite(value) && value >= 0; }

}  // namespace

std::span<const FieldDef<CBestellPosition>> CBestellPosition::FieldDefs() {
  using K = FieldKind;
  using P = CBestellPosition;
  static const std::array<FieldDef<P>, kFieldCount> defs = {{
      {K::None},
      {K::Text, &P::m_bestellNr},
      {K::Text, &P::m_bezeichnung},
      {K::Text, &P::m_inhalt},
      {K::Number, &P::m_einheiten},
      {K::Amount, &P::m_vk},
      {K::Amount, &P::m_bv},
      {K::Amount, &P::m_punkte},
      {K::Amount, &P::m_betrag},
      {K::Text, &P::m_bemerkungen},
  }};
  return defs;
}

CBestellPosition CBestellPosition::CBestellPosition_FromProdukt(const CProdukt& produkt,
                                                                std::int32_t einheiten) {
  CBestellPosition position(produkt.GetBestellNr(), einheiten);
  position.m_bezeichnung = produkt.GetBezeichnung();
  position.m_inhalt = produkt.GetInhalt();
  position.m_vk = produkt.GetVerkaufspreis();
  position.m_bv = produkt.GetBasisvolumen();
  position.m_punkte = produkt.GetPunktewert();
  position.ComputeAmount();
  return position;
}

bool CBestellPosition::IsValid() const {
  return !m_bestellNr.IsEmpty() && !m_bezeichnung.IsEmpty() && m_einheiten >= 1 &&
         m_einheiten <= kMaxEinheiten && IsPrice(m_vk) && IsPrice(m_bv) && IsPrice(m_punkte);
}

bool CBestellPosition::IsEqual(const CBestellPosition& other) const {
  return FieldTextsEqual(*this, other);
}

bool CBestellPosition::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && version != kFileVersion) return false;
  ar.Transfer(m_bestellNr);
  ar.Transfer(m_bezeichnung);
  ar.Transfer(m_inhalt);
  ar.Transfer(m_einheiten);
  ar.Transfer(m_vk);
  ar.Transfer(m_bv);
  ar.Transfer(m_punkte);
  ar.Transfer(m_bemerkungen);
  if (ar.IsLoading()) ComputeAmount();
  return true;
}

void CBestellPosition::ComputeAmount() { m_betrag = RoundAmount(m_vk, m_einheiten); }
