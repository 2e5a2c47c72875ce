#include "CKundeHealthData.h"

#include <algorithm>

#include "FlagWords.h"

namespace {

// Versions before 261 keep height and weight in 32 bits, of which the low
// 16 are used.
void ReadShortFromInt(CArchive& ar, std::int16_t& value) {
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(ar.Read<std::int32_t>() & 0xFFFF));
}

}  // namespace

int CKundeHealthData::GetBMI() const {
  if (m_groesse == 0) return 0;
  return m_gewicht * 10000 / (m_groesse * m_groesse);
}

bool CKundeHealthData::Serialize(CArchive& ar, int version) {
  const bool loading = ar.IsLoading();
  if (loading && (version < kOldestVersion || version > kCurrentVersion)) return false;
  const bool current = !loading || version >= 261;
  if (current) {
    ar.Transfer(m_groesse);
    ar.Transfer(m_gewicht);
  } else {
    ReadShortFromInt(ar, m_groesse);
    ReadShortFromInt(ar, m_gewicht);
  }
  for (std::uint32_t& word : m_aussagen) ar.Transfer(word);
  if (current) TransferCounters(ar);
  ar.Transfer(m_notiz);
  return true;
}

void CKundeHealthData::TransferCounters(CArchive& ar) {
  if (ar.IsLoading()) {
    LoadCounters(ar);
  } else {
    StoreCounters(ar);
  }
}

void CKundeHealthData::StoreCounters(CArchive& ar) const {
  ar.Write(static_cast<std::uint8_t>(CountAnswers()));
  for (int i = 0; i < kZaehlerCount; ++i) {
    if (m_zaehler[i] == 0) continue;
    ar.Write(static_cast<std::uint8_t>(i));
    ar.Write(m_zaehler[i]);
  }
}

void CKundeHealthData::LoadCounters(CArchive& ar) {
  const auto pairs = ar.Read<std::uint8_t>();
  ar.CheckCount(pairs, 2);
  for (int n = 0; n < pairs; ++n) {
    const auto index = ar.Read<std::uint8_t>();
    const auto value = ar.Read<std::uint8_t>();
    SetZaehler(index, value);  // an index beyond the counters is skipped
  }
}

int CKundeHealthData::CountAnswers() const {
  return static_cast<int>(std::count_if(m_zaehler.begin(), m_zaehler.end(),
                                        [](std::uint8_t value) { return value != 0; }));
}

bool CKundeHealthData::GetAussageFlag(int i) const {
  return GetFlagBit(m_aussagen, kAussageFlagCount, i);
}
void CKundeHealthData::SetAussageFlag(int i, bool on) {
  SetFlagBit(m_aussagen, kAussageFlagCount, i, on);
}
std::uint32_t CKundeHealthData::GetAussageWord(int i) const { return GetFlagWord(m_aussagen, i); }
void CKundeHealthData::SetAussageWord(int i, std::uint32_t value) {
  SetFlagWord(m_aussagen, i, value);
}

std::uint8_t CKundeHealthData::GetZaehler(int i) const {
  return i >= 0 && i < kZaehlerCount ? m_zaehler[static_cast<std::size_t>(i)] : 0;
}

void CKundeHealthData::SetZaehler(int i, std::uint8_t value) {
  if (i >= 0 && i < kZaehlerCount) m_zaehler[static_cast<std::size_t>(i)] = value;
}
