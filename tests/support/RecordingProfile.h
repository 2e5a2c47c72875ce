#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/MemoryProfile.h"

// A profile in memory that also keeps a line "section/name" for every write,
// in order.
class RecordingProfile : public MemoryProfile {
 public:
  void WriteInt(std::string_view section, std::string_view name, int value) override;
  void WriteString(std::string_view section, std::string_view name, const CStr& value) override;
  void WriteBinary(std::string_view section, std::string_view name,
                   const std::vector<unsigned char>& value) override;

  std::vector<std::string> writes;

 private:
  void Log(std::string_view section, std::string_view name);
};
