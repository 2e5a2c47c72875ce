#include "MemoryProfile.h"

MemoryProfile::Key MemoryProfile::MakeKey(std::string_view section, std::string_view name) {
  return {std::string(section), std::string(name)};
}

const MemoryProfile::Value* MemoryProfile::Find(std::string_view section,
                                                std::string_view name) const {
  const auto it = values_.find(MakeKey(section, name));
  return it == values_.end() ? nullptr : &it->second;
}

bool MemoryProfile::HasValue(std::string_view section, std::string_view name) const {
  return Find(section, name) != nullptr;
}

int MemoryProfile::GetInt(std::string_view section, std::string_view name, int defaultValue) const {
  const Value* value = Find(section, name);
  if (value == nullptr) return defaultValue;
  if (const int* number = std::get_if<int>(value)) return *number;
  return defaultValue;
}

void MemoryProfile::WriteInt(std::string_view section, std::string_view name, int value) {
  values_[MakeKey(section, name)] = value;
}

CStr MemoryProfile::GetString(std::string_view section, std::string_view name,
                              const CStr& defaultValue) const {
  const Value* value = Find(section, name);
  if (value == nullptr) return defaultValue;
  if (const CStr* text = std::get_if<CStr>(value)) return *text;
  return defaultValue;
}

void MemoryProfile::WriteString(std::string_view section, std::string_view name,
                                const CStr& value) {
  values_[MakeKey(section, name)] = value;
}

bool MemoryProfile::GetBinary(std::string_view section, std::string_view name,
                              std::vector<unsigned char>& out) const {
  out.clear();
  const Value* value = Find(section, name);
  if (value == nullptr) return false;
  const auto* bytes = std::get_if<std::vector<unsigned char>>(value);
  if (bytes == nullptr) return false;
  out = *bytes;
  return true;
}

void MemoryProfile::WriteBinary(std::string_view section, std::string_view name,
                                const std::vector<unsigned char>& value) {
  values_[MakeKey(section, name)] = value;
}
