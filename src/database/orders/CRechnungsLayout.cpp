#include "database/orders/CRechnungsLayout.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "records/CArchive.h"

namespace {

template <std::size_t N>
CStr FromChars(const std::array<char, N>& chars) {
  const auto* end = std::find(chars.begin(), chars.end(), '\0');
  return CStr::FromBytes(std::string_view(chars.data(), static_cast<std::size_t>(end - chars.begin())));
}

// The text's bytes up to its first zero byte, cut to N - 1, and zeros up to
// the full size: nothing is kept behind the terminator, so a text read from
// a file compares equal to the same text written and read again.
template <std::size_t N>
void ToChars(std::array<char, N>& chars, const CStr& text) {
  chars.fill('\0');
  const std::string& bytes = text.Bytes();
  std::memcpy(chars.data(), bytes.data(), std::min({bytes.size(), bytes.find('\0'), N - 1}));
}

template <std::size_t N>
void TransferChars(CArchive& ar, std::array<char, N>& chars) {
  CStr text = ar.IsStoring() ? FromChars(chars) : CStr();
  ar.Transfer(text);
  if (ar.IsLoading()) ToChars(chars, text);
}

void TransferPoint(CArchive& ar, CRechnungsLayout::Point& point) {
  ar.Transfer(point.x);
  ar.Transfer(point.y);
}

void TransferBox(CArchive& ar, CRechnungsLayout::Box& box) {
  ar.Transfer(box.x);
  ar.Transfer(box.y);
  ar.Transfer(box.width);
}

// Reads and drops count values of a field an older version kept.
template <typename T>
void SkipReserved(CArchive& ar, int count) {
  for (int i = 0; i < count; ++i) ar.Read<T>();
}

bool Within(std::int32_t value, std::int32_t limit) { return value >= 0 && value <= limit; }

bool Within(const CRechnungsLayout::Point& point) {
  return Within(point.x, CRechnungsLayout::kMaxPosition) &&
         Within(point.y, CRechnungsLayout::kMaxPosition);
}

bool Within(const CRechnungsLayout::Box& box) {
  return Within(CRechnungsLayout::Point{box.x, box.y}) &&
         Within(box.width, CRechnungsLayout::kMaxPosition);
}

}  // namespace

CStr CRechnungsLayout::GetName() const { return FromChars(Name); }

void CRechnungsLayout::SetName(const CStr& name) { ToChars(Name, name); }

CStr CRechnungsLayout::GetText(int index) const {
  return FromChars(Texte.at(static_cast<std::size_t>(index)).text);
}

void CRechnungsLayout::SetText(int index, const CStr& text) {
  ToChars(Texte.at(static_cast<std::size_t>(index)).text, text);
}

bool CRechnungsLayout::IsEmpty() const { return *this == CRechnungsLayout(); }

void CRechnungsLayout::Swap(CRechnungsLayout& other) noexcept { std::swap(*this, other); }

bool CRechnungsLayout::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    version = kVersion;
  } else if (version < kOldestVersion || version > kVersion) {
    return false;
  }
  TransferChars(ar, Name);
  if (version == kOldestVersion) SkipReserved<float>(ar, 1);
  TransferPoint(ar, Offset);
  for (Box* box : {&KundenName, &Strasse, &Telefon, &Wohnort}) TransferBox(ar, *box);
  TransferPoint(ar, TerminDatum);
  TransferPoint(ar, KaufDatum);
  ar.Transfer(Zeilen);
  ar.Transfer(ZeilenAbstand);
  TransferPoint(ar, Einheiten);
  TransferBox(ar, Artikel);
  if (version > kOldestVersion) TransferPoint(ar, MwstSatz);
  TransferPoint(ar, Gesamtbetrag);
  if (version == kOldestVersion) SkipReserved<std::int32_t>(ar, 2);
  for (Point* sum : {&MwstBetrag, &Nettosumme, &Bruttosumme}) TransferPoint(ar, *sum);
  if (version == kVersion) {
    for (Text& text : Texte) {
      TransferChars(ar, text.text);
      TransferPoint(ar, text.pos);
    }
  }
  if (ar.IsLoading()) CheckLimits();
  return true;
}

void CRechnungsLayout::CheckLimits() const {
  bool within = Within(Zeilen, kMaxLines) && Within(ZeilenAbstand, kMaxPosition);
  for (const Box& box : {KundenName, Strasse, Telefon, Wohnort, Artikel}) within = within && Within(box);
  for (const Point& point : {Offset, TerminDatum, KaufDatum, Einheiten, MwstSatz, Gesamtbetrag,
                             MwstBetrag, Nettosumme, Bruttosumme, Texte[0].pos, Texte[1].pos,
                             Texte[2].pos}) {
    within = within && Within(point);
  }
  if (!within) throw CArchiveException(CArchiveException::Reason::kDamaged);
}
