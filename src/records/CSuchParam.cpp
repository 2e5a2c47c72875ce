#include "CSuchParam.h"

#include <vector>

#include "ProfileValues.h"

namespace {

constexpr int kMaskBytes = 8;
constexpr int kMaskBits = 64;

constexpr std::string_view kTextName = "_SuchTxt";
constexpr std::string_view kMaskName = "_SuchParam";
constexpr std::string_view kExactName = "_SuchExact";

std::vector<unsigned char> MaskToBytes(std::uint64_t mask) {
  std::vector<unsigned char> bytes(kMaskBytes);
  for (int i = 0; i < kMaskBytes; ++i) bytes[i] = static_cast<unsigned char>(mask >> (8 * i));
  return bytes;
}

// The mask of exactly eight little-endian bytes; anything else is 0.
std::uint64_t MaskFromBytes(const std::vector<unsigned char>& bytes) {
  if (bytes.size() != kMaskBytes) return 0;
  std::uint64_t mask = 0;
  for (int i = 0; i < kMaskBytes; ++i) mask |= std::uint64_t{bytes[i]} << (8 * i);
  return mask;
}

}  // namespace

bool CSuchParam::IsFieldSelected(int field) const {
  return field >= 0 && field < kMaskBits && (fieldMask_ >> field & 1U) != 0;
}

void CSuchParam::SelectField(int field, bool selected) {
  if (field < 0 || field >= kMaskBits) return;
  const std::uint64_t bit = std::uint64_t{1} << field;
  fieldMask_ = selected ? fieldMask_ | bit : fieldMask_ & ~bit;
}

void CSuchParam::Load(std::string_view section, std::string_view prefix) {
  using namespace ProfileValues;
  text_ = ReadString(section, Name(prefix, kTextName), text_);
  fieldMask_ = MaskFromBytes(ReadBinary(section, Name(prefix, kMaskName)));
  // Only a stored 1 means exact.
  exact_ = static_cast<std::uint8_t>(ReadIntInRange(section, Name(prefix, kExactName), 0, 0, 1));
}

void CSuchParam::Save(std::string_view section, std::string_view prefix) const {
  using namespace ProfileValues;
  WriteString(section, Name(prefix, kTextName), text_);
  WriteBinary(section, Name(prefix, kMaskName), MaskToBytes(fieldMask_));
  WriteInt(section, Name(prefix, kExactName), exact_);
}
