#include "ProfileValues.h"

#include "platform/Platform.h"
#include "platform/Profile.h"

namespace ProfileValues {

std::string Name(std::string_view prefix, std::string_view base) {
  std::string name(prefix);
  name += base;
  return name;
}

std::string IndexedName(std::string_view prefix, std::string_view base, int index) {
  std::string name = Name(prefix, base);
  name += '[';
  name += std::to_string(index);
  name += ']';
  return name;
}

int ReadInt(std::string_view section, std::string_view name, int current, bool (*isValid)(int)) {
  const int value = Platform::GetProfile().GetInt(section, name, current);
  return isValid(value) ? value : current;
}

int ReadIntInRange(std::string_view section, std::string_view name, int current, int low,
                   int high) {
  return Platform::GetProfile().GetIntInRange(section, name, current, low, high);
}

void WriteInt(std::string_view section, std::string_view name, int value) {
  Platform::GetProfile().WriteInt(section, name, value);
}

CStr ReadString(std::string_view section, std::string_view name, const CStr& current) {
  return Platform::GetProfile().GetString(section, name, current);
}

void WriteString(std::string_view section, std::string_view name, const CStr& value) {
  Platform::GetProfile().WriteString(section, name, value);
}

std::vector<unsigned char> ReadBinary(std::string_view section, std::string_view name) {
  std::vector<unsigned char> bytes;
  if (!Platform::GetProfile().GetBinary(section, name, bytes)) bytes.clear();
  return bytes;
}

void WriteBinary(std::string_view section, std::string_view name,
                 const std::vector<unsigned char>& value) {
  Platform::GetProfile().WriteBinary(section, name, value);
}

}  // namespace ProfileValues
