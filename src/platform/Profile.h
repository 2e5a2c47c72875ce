#pragma once

#include <string_view>
#include <vector>

#include "text/CStr.h"

// The program's settings store: values by section and name.
class Profile {
 public:
  virtual ~Profile() = default;

  virtual bool HasValue(std::string_view section, std::string_view name) const = 0;
  virtual int GetInt(std::string_view section, std::string_view name, int defaultValue) const = 0;
  virtual void WriteInt(std::string_view section, std::string_view name, int value) = 0;
  virtual CStr GetString(std::string_view section, std::string_view name,
                         const CStr& defaultValue) const = 0;
  virtual void WriteString(std::string_view section, std::string_view name, const CStr& value) = 0;
  // False (and out left empty) when the value is missing or not binary.
  virtual bool GetBinary(std::string_view section, std::string_view name,
                         std::vector<unsigned char>& out) const = 0;
  virtual void WriteBinary(std::string_view section, std::string_view name,
                           const std::vector<unsigned char>& value) = 0;

  // An integer that must lie in low..high; anything else gives the default.
  int GetIntInRange(std::string_view section, std::string_view name, int defaultValue, int low,
                    int high) const {
    const int value = GetInt(section, name, defaultValue);
    return value < low || value > high ? defaultValue : value;
  }
};
