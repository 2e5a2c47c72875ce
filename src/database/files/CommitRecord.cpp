#include "database/files/CommitRecord.h"

#include <algorithm>
#include <array>
#include <new>

#include "database/slots/DatabaseTables.h"
#include "records/CArchive.h"
#include "records/GlobalConstants.h"

namespace {

const CStr kMagic("pelk-commit");
constexpr std::uint32_t kVersion = 1;
constexpr std::string_view kEndMarker = "ENDE";
constexpr std::string_view kTemporaryInfix = ".tmp";
constexpr std::size_t kMaxDigits = 10;
// The magic as it opens the file: its length byte, then its letters.
const std::string kMagicBytes = std::string(1, static_cast<char>(kMagic.Bytes().size())) + kMagic.Bytes();
// Magic, version, length and count before the names; checksum and marker after them.
constexpr std::size_t kHeadSize = 12 + 4 + 4 + 4;
constexpr std::size_t kTailSize = 4 + kEndMarker.size();

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

// The CRC-32 of zip and PNG.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// One to ten decimal digits.
bool IsNumber(std::string_view text) {
  if (text.empty() || text.size() > kMaxDigits) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "<digits>-<digits>", what the safe writer puts after ".tmp".
bool IsTemporarySuffix(std::string_view suffix) {
  const std::size_t dash = suffix.find('-');
  return dash != std::string_view::npos && IsNumber(suffix.substr(0, dash)) &&
         IsNumber(suffix.substr(dash + 1));
}

std::uint32_t ReadU32At(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

}  // namespace

bool CommitRecord::IsDatabaseFileName(std::string_view name) {
  if (name.empty()) return false;
  for (const CStr& file : GlobalConstants::Get().DatabaseFileNames) {
    if (!file.Bytes().empty() && file.Bytes() == name) return true;
  }
  return false;
}

bool CommitRecord::IsTemporaryOf(std::string_view temporary, std::string_view target) {
  if (temporary.size() <= target.size() + kTemporaryInfix.size()) return false;
  if (temporary.substr(0, target.size()) != target) return false;
  const std::string_view rest = temporary.substr(target.size());
  return rest.substr(0, kTemporaryInfix.size()) == kTemporaryInfix &&
         IsTemporarySuffix(rest.substr(kTemporaryInfix.size()));
}

bool CommitRecord::IsTemporaryName(std::string_view name) {
  const std::size_t infix = name.find(kTemporaryInfix);
  if (infix == std::string_view::npos) return false;
  const std::string_view target = name.substr(0, infix);
  return (IsDatabaseFileName(target) || target == kFileName) && IsTemporaryOf(name, target);
}

std::string CommitRecord::Encode(const std::vector<CommitRename>& renames) {
  CArchive names = CArchive::StoreToMemory();
  for (const CommitRename& rename : renames) {
    names.WriteString(CStr::FromBytes(rename.target));
    names.WriteString(CStr::FromBytes(rename.temporary));
  }
  CArchive ar = CArchive::StoreToMemory();
  ar.WriteString(kMagic);
  ar.Write<std::uint32_t>(kVersion);
  ar.Write<std::uint32_t>(static_cast<std::uint32_t>(kHeadSize + names.GetBytes().size() + kTailSize));
  ar.Write<std::uint32_t>(static_cast<std::uint32_t>(renames.size()));
  const std::string& body = names.GetBytes();
  ar.WriteBytes(body.data(), body.size());
  std::string bytes = ar.GetBytes();
  const std::uint32_t crc = Crc32(bytes);
  for (std::size_t i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
  bytes += kEndMarker;
  return bytes;
}

CommitRecord CommitRecord::Decode(std::string_view bytes) {
  CommitRecord record;
  // Anything that does not open with the magic is no record of ours; a file
  // cut short within the magic is one, damaged.
  const std::size_t opening = std::min(bytes.size(), kMagicBytes.size());
  if (bytes.substr(0, opening) != std::string_view(kMagicBytes).substr(0, opening)) {
    record.state_ = State::kForeign;
    return record;
  }
  if (bytes.size() < kHeadSize + kTailSize || bytes.size() > kMaxSize) return record;
  if (ReadU32At(bytes, kMagicBytes.size()) != kVersion) {
    record.state_ = State::kForeign;
    return record;
  }
  return Read(bytes);
}

// The record after its magic and version were found right: damaged unless
// every part is.
CommitRecord CommitRecord::Read(std::string_view bytes) {
  CommitRecord record;
  const std::size_t checked = bytes.size() - kTailSize;
  if (ReadU32At(bytes, kMagicBytes.size() + 4) != bytes.size() ||
      bytes.substr(bytes.size() - kEndMarker.size()) != kEndMarker ||
      ReadU32At(bytes, checked) != Crc32(bytes.substr(0, checked))) {
    return record;
  }
  std::vector<CommitRename> renames;
  try {
    CArchive ar = CArchive::LoadFromBytes(std::string(bytes.substr(kHeadSize, checked - kHeadSize)));
    const std::uint32_t count = ReadU32At(bytes, kHeadSize - 4);
    if (count < 1 || count > 8) return record;
    for (std::uint32_t i = 0; i < count; ++i) {
      CommitRename rename;
      rename.target = ar.ReadString().Bytes();
      rename.temporary = ar.ReadString().Bytes();
      renames.push_back(std::move(rename));
    }
    if (ar.Remaining() != 0) return record;
  } catch (const CArchiveException&) {
    return record;
  } catch (const std::bad_alloc&) {
    return record;
  }
  for (std::size_t i = 0; i < renames.size(); ++i) {
    if (!IsDatabaseFileName(renames[i].target) || !IsTemporaryOf(renames[i].temporary, renames[i].target)) {
      return record;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (renames[j].target == renames[i].target) return record;
    }
  }
  record.state_ = State::kComplete;
  record.renames_ = std::move(renames);
  return record;
}
