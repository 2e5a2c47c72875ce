#include "database/orders/CBestellung.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>

#include "database/orders/FileNameCase.h"
#include "platform/Platform.h"
#include "records/CSortKeys.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "records/RecordTemplates.h"
#include "records/Rounding.h"

namespace {

// Dates are equal when they are the same date, or hold the same stored
// status and value (so a copy of an order with an unreadable date still
// equals the order).
bool SameDate(const CDatum& a, const CDatum& b) {
  return a == b || (a.GetStatus() == b.GetStatus() &&
                    std::bit_cast<std::uint64_t>(a.GetValue()) == std::bit_cast<std::uint64_t>(b.GetValue()));
}

// Totals compare as they are shown, like the positions they come from.
bool SameAmount(double a, double b) {
  return CStr::CStr_FromDouble(a, "%.2f") == CStr::CStr_FromDouble(b, "%.2f");
}

bool DetailsDiffer(const CBestellPosition& a, const CBestellPosition& b) {
  return a.GetBezeichnung() != b.GetBezeichnung() || a.GetInhalt() != b.GetInhalt() ||
         a.GetVK() != b.GetVK() || a.GetBV() != b.GetBV() || a.GetPunkte() != b.GetPunkte();
}

template <std::size_t N>
bool NoneEmpty(const std::array<CStr, N>& lines) {
  return std::none_of(lines.begin(), lines.end(), [](const CStr& line) { return line.IsEmpty(); });
}

// Without waiting: a FIFO under the name opens at once (and takes the name).
bool CanOpenForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

CBestellung::CBestellung() : m_positions(kMaxPositions) {}

bool CBestellung::IsEqual(const CBestellung& other) const {
  if (!SameDate(m_datum, other.m_datum) || m_monat != other.m_monat ||
      m_besteller != other.m_besteller || m_partnerNr != other.m_partnerNr ||
      m_bestellerFax != other.m_bestellerFax || m_orderNr != other.m_orderNr ||
      m_lieferart != other.m_lieferart || m_zahlungsart != other.m_zahlungsart ||
      m_signatur != other.m_signatur || m_lieferant != other.m_lieferant ||
      m_lieferantFax != other.m_lieferantFax || m_adresse != other.m_adresse ||
      m_count != other.m_count) {
    return false;
  }
  for (int i = 0; i < m_count; ++i) {
    if (!m_positions[i].IsEqual(other.m_positions[i])) return false;
  }
  return SameAmount(m_summeVK, other.m_summeVK) && SameAmount(m_summeBV, other.m_summeBV) &&
         SameAmount(m_summePunkte, other.m_summePunkte) &&
         SameAmount(m_gesamtBetrag, other.m_gesamtBetrag);
}

bool CBestellung::IsValid() const {
  if (!m_datum.IsValidInRange(false) || m_monat < 0 || m_monat > 11) return false;
  if (m_besteller.IsEmpty() || m_partnerNr.IsEmpty() || m_bestellerFax.IsEmpty() || m_orderNr.IsEmpty()) {
    return false;
  }
  if (m_lieferart < kVersand || m_lieferart > kAbholer) return false;
  if (m_zahlungsart < kUeberweisung || m_zahlungsart > kNaturalGuthaben) return false;
  if (!NoneEmpty(m_lieferant) || m_lieferantFax.IsEmpty() || !NoneEmpty(m_adresse)) return false;
  if (m_count < 1) return false;
  for (int i = 0; i < m_count; ++i) {
    if (!m_positions[i].IsValid()) return false;
    for (int j = 0; j < i; ++j) {
      if (m_positions[j].GetBestellNr() == m_positions[i].GetBestellNr()) return false;
    }
  }
  return true;
}

int CBestellung::FindSlot(const CBestellPosition& position) const {
  for (int i = 0; i < m_count; ++i) {
    const CBestellPosition& used = m_positions[i];
    if (used.GetBestellNr() != position.GetBestellNr()) continue;
    if (DetailsDiffer(used, position)) return kOtherDetails;
    if (used.GetEinheiten() + position.GetEinheiten() <= CBestellPosition::kMaxEinheiten) return i;
    return kTooManyUnits;
  }
  return m_count == kMaxPositions ? kListFull : m_count;
}

int CBestellung::AddPosition(const CBestellPosition& position) {
  const int slot = FindSlot(position);
  if (slot < 0) return slot;
  if (slot == m_count) {
    m_positions[m_count] = position;
    m_positions[m_count].ComputeAmount();
    ++m_count;
  } else {
    MergeInto(slot, position);
  }
  return SortPositions(slot);
}

void CBestellung::MergeInto(int index, const CBestellPosition& position) {
  CBestellPosition& used = m_positions[index];
  const std::int64_t units = std::int64_t{used.GetEinheiten()} + position.GetEinheiten();
  used.SetEinheiten(static_cast<std::int32_t>(std::clamp<std::int64_t>(units, 1, CBestellPosition::kMaxEinheiten)));
  used.ComputeAmount();
  if (position.GetBemerkungen().IsEmpty()) return;
  CStr remarks = used.GetBemerkungen();
  if (!remarks.IsEmpty()) remarks += ", ";
  used.SetBemerkungen(remarks + position.GetBemerkungen());
}

int CBestellung::SortPositions(int index) {
  const bool used = index >= 0 && index < m_count;
  const CBestellPosition kept = used ? m_positions[index] : CBestellPosition();
  if (m_count > 1) QuickSortRecords(m_positions, 0, m_count - 1, CSortKeys(1, 0, 0, 1, 1, 1));
  return used ? FindRecord(m_positions, m_count, kept) : index;
}

void CBestellung::ComputeTotals() {
  m_summeVK = m_summeBV = m_summePunkte = m_gesamtBetrag = 0;
  for (int i = 0; i < m_count; ++i) {
    const CBestellPosition& p = m_positions[i];
    if (p.GetPunkte() != 0) m_summeVK += p.GetBetrag();
    m_summeBV += RoundAmount(p.GetBV(), p.GetEinheiten());
    m_summePunkte += RoundAmount(p.GetPunkte(), p.GetEinheiten());
    m_gesamtBetrag += p.GetBetrag();
  }
}

int CBestellung::FindPosition(const CBestellPosition& position) const {
  return FindRecord(m_positions, m_count, position);
}

bool CBestellung::RemovePosition(int index) {
  if (!RemoveRecordAt(m_positions, m_count, index, 1)) return false;
  m_positions[m_count] = CBestellPosition();
  return true;
}

bool CBestellung::SetPosition(int index, const CBestellPosition& position) {
  if (index < 0 || index >= m_count) return false;
  m_positions[index] = position;
  m_positions[index].ComputeAmount();
  return true;
}

CBestellPosition CBestellung::GetPosition(int index) const {
  return CopyRecordAt(m_positions, m_count, index);
}

void CBestellung::StartNew() {
  if (!Load(PendingPath(), false)) *this = CBestellung();
  m_datum = CDatum::GetToday(true);
  m_monat = m_datum.GetMonth() - 1;
  m_orderNr = NextFreeOrderNr(m_datum.Format("%Y%m_"));
}

// The prefix followed by 01, 02, ... (three digits from 100 on): the first
// for which no completed order file can be read.
CStr CBestellung::NextFreeOrderNr(const CStr& prefix) const {
  const std::string folder = CompletedFolder();
  const CStr extension = CStr(".") + GlobalConstants::Get().FileExtensions[2];
  for (int k = 1;; ++k) {
    const CStr candidate = prefix + CStr(ZeroPad(k, 2).c_str());
    if (!CanOpenForReading(folder + (candidate + extension).ToUtf8())) return candidate;
  }
}

void CBestellung::ConvertCurrency(double mul, double div) {
  for (int i = 0; i < m_count; ++i) {
    CBestellPosition& p = m_positions[i];
    double vk = p.GetVK();
    double bv = p.GetBV();
    ConvertAmount(&vk, mul, div);
    ConvertAmount(&bv, mul, div);
    p.SetVK(vk);
    p.SetBV(bv);
    p.ComputeAmount();
  }
  ComputeTotals();
}

namespace {

// The program directory's folder of signature files, as a text.
CStr SignatureFolder() {
  return CStr(Platform::GetProgramDir().c_str()) + GlobalConstants::Get().DataFolderNames[4];
}

bool StartsWith(const CStr& text, const CStr& prefix) {
  return text.GetLength() >= prefix.GetLength() && text.Left(prefix.GetLength()) == prefix;
}

// Older files hold Windows paths: "\" separates the folders there.
CStr WithSlashes(const CStr& path) {
  std::string bytes = path.Bytes();
  std::replace(bytes.begin(), bytes.end(), '\\', '/');
  return CStr::FromBytes(bytes);
}

}  // namespace

CStr CBestellung::GetSignaturePath() const {
  if (m_signatur.IsEmpty()) return CStr();
  const CStr marker = GlobalConstants::Get().DefaultMarker;
  CStr path = WithSlashes(m_signatur);
  if (path.GetLength() >= marker.GetLength() && path.Left(marker.GetLength()).CompareNoCase(marker) == 0) {
    path = SignatureFolder() + path.Mid(marker.GetLength());
  }
  return CStr(FindFileIgnoringCase(path.ToUtf8()).c_str());
}

void CBestellung::SetSignaturePath(const CStr& path) {
  const CStr folder = SignatureFolder();
  m_signatur = StartsWith(path, folder) ? GlobalConstants::Get().DefaultMarker + path.Mid(folder.GetLength())
                                        : path;
}
