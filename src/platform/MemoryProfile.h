#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

#include "Profile.h"

// A profile held in memory, for tests and for running without a settings file.
class MemoryProfile : public Profile {
 public:
  bool HasValue(std::string_view section, std::string_view name) const override;
  int GetInt(std::string_view section, std::string_view name, int defaultValue) const override;
  void WriteInt(std::string_view section, std::string_view name, int value) override;
  CStr GetString(std::string_view section, std::string_view name,
                 const CStr& defaultValue) const override;
  void WriteString(std::string_view section, std::string_view name, const CStr& value) override;
  bool GetBinary(std::string_view section, std::string_view name,
                 std::vector<unsigned char>& out) const override;
  void WriteBinary(std::string_view section, std::string_view name,
                   const std::vector<unsigned char>& value) override;

  void Clear() { values_.clear(); }
  int Count() const { return static_cast<int>(values_.size()); }

 private:
  using Key = std::pair<std::string, std::string>;
  using Value = std::variant<int, CStr, std::vector<unsigned char>>;
  static Key MakeKey(std::string_view section, std::string_view name);
  const Value* Find(std::string_view section, std::string_view name) const;

  std::map<Key, Value> values_;
};
