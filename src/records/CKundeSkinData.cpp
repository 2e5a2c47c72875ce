#include "CKundeSkinData.h"

#include "FlagWords.h"

bool CKundeSkinData::Serialize(CArchive& ar, int version) {
  if (ar.IsLoading() && (version < kOldestVersion || version > kCurrentVersion)) return false;
  for (std::uint32_t& word : m_makeup) ar.Transfer(word);
  for (std::uint32_t& word : m_hautbild) ar.Transfer(word);
  ar.Transfer(m_notiz);
  return true;
}

bool CKundeSkinData::GetMakeupFlag(int i) const { return GetFlagBit(m_makeup, kMakeupFlagCount, i); }
void CKundeSkinData::SetMakeupFlag(int i, bool on) { SetFlagBit(m_makeup, kMakeupFlagCount, i, on); }
std::uint32_t CKundeSkinData::GetMakeupWord(int i) const { return GetFlagWord(m_makeup, i); }
void CKundeSkinData::SetMakeupWord(int i, std::uint32_t value) { SetFlagWord(m_makeup, i, value); }

bool CKundeSkinData::GetHautbildFlag(int i) const {
  return GetFlagBit(m_hautbild, kHautbildFlagCount, i);
}
void CKundeSkinData::SetHautbildFlag(int i, bool on) {
  SetFlagBit(m_hautbild, kHautbildFlagCount, i, on);
}
std::uint32_t CKundeSkinData::GetHautbildWord(int i) const { return GetFlagWord(m_hautbild, i); }
void CKundeSkinData::SetHautbildWord(int i, std::uint32_t value) {
  SetFlagWord(m_hautbild, i, value);
}
