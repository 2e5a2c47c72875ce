#include "CColumnLayout.h"

#include "database/files/DatabaseMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "records/CArchive.h"
#include "text/CStr.h"
#include "records/GlobalConstants.h"
#include "records/RecordType.h"
#include "database/slots/RecordKinds.h"

namespace {

// Default widths of fields 1 .. n - 1 of each list kind, in field order; a
// trailing 'c' marks a centred field, an 'r' a right-aligned one.
constexpr std::array<const char*, kRecordTypeCount> kDefaultColumns = {
    // customers
    "56c 132 50 105 105 105 185 55 115 62c 108 108 120 200 78c 200 67c 50 105 105 78c 74c 167 89c "
    "89c 74c 110c 110c 90c 162c 162c 81c 81c 81c 275 59r 59r 72r 77r 92r 92r 89r 101r 68r 68r 56r "
    "77r 76r 76r 77r 90r 92r 92r 89r 101r 94r 94r 87r 94r",
    // products
    "55 300 80 107 69c 155 63r 62r 53r 43r 105r 88r 94r 74r 74r 76r 86r 62r 62r 72r 77r 76r 76r 77r "
    "90r 94r 94r 87r 94r 70r 70r 67r 78r",
    // sales
    "56c 132 50 105 105 55 300 69c 155 110c 74c 71r 87r 63r 105r 54c 275",
    // birthday rows
    "56c 132 50 105 105 90c 47c 86 275",
    // product groups
    "69c 155 139 74r 74r 76r 86r 62r 62r 72r 77r 68r 68r 56r 77r 76r 76r 77r 90r 94r 94r 87r 94r 70r "
    "70r 67r 78r",
    // purchase rows
    "56c 132 50 105 105 55 300 69c 155 71r 53r 74c 111c 275",
    // children
    "56c 132 50 105 105 67c 50 105 105 67c 105 105 90c 47c 86 275",
    // appointments
    "56c 132 50 105 105 136 110c 211 69r 168 250 200 350 275",
    // vacations
    "56c 132 50 105 105 74c 74c 180 275",
    // target plans
    "140 133 148 179 212 69r 51r 56r 71r 67r 79r 72r 72r 72r 77r 77r 72r 79r 99r 72r 72r 72r 91r 77r "
    "72r 85r 109r 73r 73r 73r 91r 77r 73r 79r 109r 90r 90r 90r 114r 102r 90r 104r 131r 200 200 275",
};

constexpr int kFreshWidth = 100;
constexpr std::int32_t kPairBytes = 8;  // field and width of a slot in a layout file

// The description of a memory failure, in the form of the archive's failure texts.

const char* const kProfileCaption = "Fehlerhaftes Spaltenlayout ...";
const char* const kSaveCaption = "Spaltenlayout speichern ...";
const char* const kLoadCaption = "Spaltenlayout laden ...";

struct DefaultColumn {
  int width;
  int alignment;
};

std::vector<DefaultColumn> ParseDefaultColumns(std::string_view text) {
  std::vector<DefaultColumn> columns;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = std::min(text.find(' ', pos), text.size());
    const std::string_view token = text.substr(pos, end - pos);
    DefaultColumn column{0, CColumnLayout::kAlignLeft};
    for (const char c : token) {
      if (c >= '0' && c <= '9') column.width = column.width * 10 + (c - '0');
      if (c == 'c') column.alignment = CColumnLayout::kAlignCentre;
      if (c == 'r') column.alignment = CColumnLayout::kAlignRight;
    }
    columns.push_back(column);
    pos = end + 1;
  }
  return columns;
}

// Sums and differences of right edges wrap like the stored 32-bit integers,
// so a damaged layout can never overflow; a valid one never comes near.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

bool IsAlignment(int alignment) {
  return alignment == CColumnLayout::kAlignLeft || alignment == CColumnLayout::kAlignRight ||
         alignment == CColumnLayout::kAlignCentre;
}

Prompts& Ask() { return Platform::GetPrompts(); }

// A failure's own description, then the program's message.
void ReportFailure(const char* description, const char* text, const char* caption) {
  Ask().ShowError(CStr(description), CStr(caption));
  Ask().ShowError(CStr(text), CStr(caption));
}

}  // namespace

CColumnLayout::CColumnLayout() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    data_[At(kFieldBase, slot)] = slot + 1;
    data_[At(kRightBase, slot)] = (slot + 1) * kFreshWidth;
    data_[At(kAlignBase, slot)] = kAlignLeft;
  }
}

CColumnLayout::CColumnLayout(int kind) { SetDefault(kind); }

int CColumnLayout::FieldCount(int kind) {
  if (!record_kinds::IsKind(kind)) throw std::out_of_range("CColumnLayout: list kind");
  return GlobalConstants::Get().ListFieldCounts[static_cast<std::size_t>(kind)];
}

std::size_t CColumnLayout::At(int base, int slot) {
  if (slot < 0 || slot >= kSlotCount) throw std::out_of_range("CColumnLayout: slot");
  return static_cast<std::size_t>(base + slot);
}

CColumnLayout CColumnLayout::BuildDefault(int kind) {
  const int fieldCount = FieldCount(kind);
  const std::vector<DefaultColumn> columns =
      ParseDefaultColumns(kDefaultColumns[static_cast<std::size_t>(kind)]);
  if (static_cast<int>(columns.size()) != fieldCount - 1) {
    throw std::logic_error("CColumnLayout: default columns of a list");
  }
  CColumnLayout layout;
  for (int slot = 0; slot < fieldCount - 1; ++slot) {
    const DefaultColumn& column = columns[static_cast<std::size_t>(slot)];
    layout.SetColumn(slot, slot + 1, column.width, column.alignment);
  }
  layout.SetShown(fieldCount - 1);
  return layout;
}

const CColumnLayout& CColumnLayout::DefaultOf(int kind) {
  static const std::array<CColumnLayout, kRecordTypeCount> defaults = [] {
    std::array<CColumnLayout, kRecordTypeCount> all;
    for (int k = 0; k < kRecordTypeCount; ++k) all[static_cast<std::size_t>(k)] = BuildDefault(k);
    return all;
  }();
  FieldCount(kind);  // checks the kind
  return defaults[static_cast<std::size_t>(kind)];
}

void CColumnLayout::SetDefault(int kind) { *this = DefaultOf(kind); }

void CColumnLayout::SetColumn(int slot, int field, int width, int alignment) {
  data_[At(kFieldBase, slot)] = field;
  data_[At(kAlignBase, slot)] = alignment;
  SetWidth(slot, width);
  data_[At(kPageBase, slot)] = 0;
}

int CColumnLayout::GetDefaultAlign(int kind, int field) {
  const CColumnLayout& layout = DefaultOf(kind);
  for (int slot = 0; slot < FieldCount(kind) - 1; ++slot) {
    if (layout.GetFieldId(slot) == field) return layout.GetAlign(slot);
  }
  return -1;
}

int CColumnLayout::GetFieldId(int slot) const { return data_[At(kFieldBase, slot)]; }
int CColumnLayout::GetAlign(int slot) const { return data_[At(kAlignBase, slot)]; }
int CColumnLayout::GetPrintPage(int slot) const { return data_[At(kPageBase, slot)]; }
int CColumnLayout::GetRight(int slot) const { return data_[At(kRightBase, slot)]; }
int CColumnLayout::GetLeft(int slot) const { return slot == 0 ? 0 : GetRight(slot - 1); }

std::int64_t CColumnLayout::WidthOf(int slot) const {
  return std::int64_t{GetRight(slot)} - GetLeft(slot);
}

int CColumnLayout::GetWidth(int slot) const { return Wrap(WidthOf(slot)); }

int CColumnLayout::ShownSlots() const { return std::clamp(GetShown(), 0, kSlotCount); }

int CColumnLayout::GetTotalWidth() const {
  const int shown = ShownSlots();
  return shown == 0 ? 0 : GetRight(shown - 1);
}

void CColumnLayout::SetWidth(int slot, int width) {
  const std::int64_t difference = std::int64_t{width} - WidthOf(slot);
  for (int later = slot; later < kSlotCount; ++later) {
    std::int32_t& right = data_[At(kRightBase, later)];
    right = Wrap(right + difference);
  }
}

void CColumnLayout::Scale(float factor) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    std::int32_t& right = data_[At(kRightBase, slot)];
    const double scaled = std::trunc(static_cast<double>(right) * static_cast<double>(factor));
    // NaN and anything beyond the 32-bit range end at a limit instead of undefined.
    right = std::isnan(scaled) ? 0 : static_cast<std::int32_t>(std::clamp(scaled, kLow, kHigh));
  }
}

int CColumnLayout::AssignPrintPages(int available) {
  int page = 1;
  std::int64_t used = 0;
  for (int slot = 0; slot < ShownSlots(); ++slot) {
    if (GetWidth(slot) > available) SetWidth(slot, available);
    const int width = GetWidth(slot);
    if (used + width > available) {
      ++page;
      used = 0;
    }
    data_[At(kPageBase, slot)] = page;
    used += width;
  }
  return page;
}

bool CColumnLayout::HasValidSlots(int fieldCount) const {
  std::array<bool, kSlotCount + 1> seen{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int field = GetFieldId(slot);
    const int highest = slot < fieldCount - 1 ? fieldCount - 1 : kSlotCount;
    if (field < 1 || field > highest || seen[static_cast<std::size_t>(field)]) return false;
    seen[static_cast<std::size_t>(field)] = true;
    const std::int64_t width = WidthOf(slot);
    if (width < kMinWidth || width > kMaxWidth || !IsAlignment(GetAlign(slot))) return false;
  }
  return true;
}

bool CColumnLayout::IsValid(int kind) const {
  const int fieldCount = FieldCount(kind);
  return GetShown() >= 1 && GetShown() <= fieldCount - 1 && HasValidSlots(fieldCount);
}

std::vector<unsigned char> CColumnLayout::ToBytes() const {
  std::vector<unsigned char> bytes;
  bytes.reserve(kByteCount);
  for (const std::int32_t element : data_) {
    const auto bits = static_cast<std::uint32_t>(element);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(bits >> shift));
  }
  return bytes;
}

bool CColumnLayout::FromBytes(const std::vector<unsigned char>& bytes) {
  if (bytes.size() != static_cast<std::size_t>(kByteCount)) return false;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b) bits |= std::uint32_t{bytes[4 * i + b]} << (8 * b);
    data_[i] = static_cast<std::int32_t>(bits);
  }
  return true;
}

std::string CColumnLayout::ProfileValueName(int kind) {
  FieldCount(kind);  // checks the kind
  return GlobalConstants::Get().RecordTypeAbbrevs[static_cast<std::size_t>(kind)].Bytes() +
         std::string("_SpLay");
}

std::string CColumnLayout::FileExtension(int kind) {
  FieldCount(kind);  // checks the kind
  return GlobalConstants::Get().FileExtensions[6].Bytes() + std::to_string(kind);
}

std::string CColumnLayout::LayoutFolder(const std::string& programDirectory) {
  std::string folder = programDirectory;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + GlobalConstants::Get().DataFolderNames[3].Bytes();
}

void CColumnLayout::LoadFromProfile(std::string_view section, int kind) {
  std::vector<unsigned char> bytes;
  if (!Platform::GetProfile().GetBinary(section, ProfileValueName(kind), bytes) || !FromBytes(bytes)) {
    SetDefault(kind);
  }
  if (!IsValid(kind)) {
    Ask().ShowError(CStr("Die Daten des in der Registrierungsdatenbank gespeicherten Spaltenlayouts "
                         "sind fehlerhaft!"),
                    CStr(kProfileCaption));
    SetDefault(kind);
  }
}

void CColumnLayout::SaveToProfile(std::string_view section, int kind) const {
  Platform::GetProfile().WriteBinary(section, ProfileValueName(kind), ToBytes());
}

bool CColumnLayout::Serialize(CArchive& ar, int kind, int version) {
  const int count = FieldCount(kind) - 1;
  if (ar.IsStoring()) {
    ar.Write<std::int32_t>(count);
    ar.Write<std::int32_t>(GetShown());
    for (int slot = 0; slot < count; ++slot) {
      ar.Write<std::int32_t>(GetFieldId(slot));
      ar.Write<std::int32_t>(GetWidth(slot));
    }
    return true;
  }
  if (version != kFileVersion) return false;
  const std::int32_t stored = ar.Read<std::int32_t>();
  SetShown(ar.Read<std::int32_t>());
  if (stored < 1 || stored > count) {
    SetShown(0);
    return true;
  }
  ar.CheckCount(stored, kPairBytes);
  for (int slot = 0; slot < stored; ++slot) {
    const int field = ar.Read<std::int32_t>();
    const int width = ar.Read<std::int32_t>();
    SetColumn(slot, field, width, GetDefaultAlign(kind, field));
  }
  return true;
}

bool CColumnLayout::SaveToFile(const std::string& path, int kind) const {
  if (!IsValid(kind)) {
    Ask().ShowError(CStr("Das aktuelle Spaltenlayout enthält unzulässige Daten und kann deshalb nicht "
                         "gespeichert werden!\nEs wird empfohlen, die Anwendung neu zu starten und "
                         "den Vorgang zu wiederholen!"),
                    CStr(kSaveCaption));
    return false;
  }
  const char* const failed = "Das Spaltenlayout konnte nicht ordnungsgemäß gespeichert werden!";
  try {
    CArchive ar = CArchive::StoreToFile(path);
    ar.Write<std::int32_t>(kFileVersion);
    ar.WriteString(CStr(kFileMagic));
    ar.Write<std::int32_t>(kind);
    CColumnLayout copy = *this;  // Serialize also loads, so it works on a copy
    copy.Serialize(ar, kind, kFileVersion);
    ar.Close();
    return true;
  } catch (const CArchiveException& e) {
    ReportFailure(e.what(), failed, kSaveCaption);
  } catch (const std::bad_alloc&) {
    ReportFailure(kOutOfMemoryText, failed, kSaveCaption);
  }
  return false;
}

CColumnLayout::FileResult CColumnLayout::ReadFile(CArchive& ar, int kind) {
  const std::int32_t version = ar.Read<std::int32_t>();
  // A file cut inside its magic fails like a file cut anywhere else.
  if (ar.ReadString() != CStr(kFileMagic) || ar.Read<std::int32_t>() != kind) return FileResult::kWrongFile;
  if (!Serialize(ar, kind, version)) return FileResult::kIncompatible;
  ar.Close();
  return IsValid(kind) ? FileResult::kLoaded : FileResult::kDamaged;
}

// Reads into a fresh layout; this one changes only when the whole file was accepted.
bool CColumnLayout::LoadFromFile(const std::string& path, int kind) {
  FieldCount(kind);  // checks the kind
  const CStr caption(kLoadCaption);
  const char* const failed = "Das Spaltenlayout konnte nicht ordnungsgemäß geladen werden!";
  CColumnLayout loaded;
  FileResult result = FileResult::kDamaged;
  try {
    CArchive ar = CArchive::LoadFromFile(path);
    result = loaded.ReadFile(ar, kind);
  } catch (const CArchiveException& e) {
    ReportFailure(e.what(), failed, kLoadCaption);
    return false;
  } catch (const std::bad_alloc&) {
    ReportFailure(kOutOfMemoryText, failed, kLoadCaption);
    return false;
  }
  switch (result) {
    case FileResult::kLoaded:
      *this = loaded;
      return true;
    case FileResult::kWrongFile:
      Ask().ShowError(CStr("Die Datei \"") + CStr(path.c_str()) +
                          CStr("\" ist kein PELK-Spaltenlayout für die ") +
                          GlobalConstants::Get().ListNames[static_cast<std::size_t>(kind)] + CStr("!"),
                      caption);
      return false;
    case FileResult::kIncompatible:
      Ask().ShowError(CStr("Die zu ladenden Daten des Spaltenlayouts haben eine inkompatible Version!"),
                      caption);
      return false;
    case FileResult::kDamaged:
      Ask().ShowError(CStr("Die Daten des gespeicherten Spaltenlayouts sind fehlerhaft!"), caption);
      return false;
  }
  return false;
}
