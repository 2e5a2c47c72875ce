#include "RecordingProfile.h"

void RecordingProfile::WriteInt(std::string_view section, std::string_view name, int value) {
  Log(section, name);
  MemoryProfile::WriteInt(section, name, value);
}

void RecordingProfile::WriteString(std::string_view section, std::string_view name,
                                   const CStr& value) {
  Log(section, name);
  MemoryProfile::WriteString(section, name, value);
}

void RecordingProfile::WriteBinary(std::string_view section, std::string_view name,
                                   const std::vector<unsigned char>& value) {
  Log(section, name);
  MemoryProfile::WriteBinary(section, name, value);
}

void RecordingProfile::Log(std::string_view section, std::string_view name) {
  writes.push_back(std::string(section) + "/" + std::string(name));
}
