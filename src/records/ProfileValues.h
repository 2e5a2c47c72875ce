#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/CStr.h"
#include "text/Comparison.h"
#include "RecordType.h"

// Reading and writing the profile values of the criteria types. Every value
// read is checked; a missing value, one of another kind or one outside its
// range leaves the member at its current value.
namespace ProfileValues {

// The valid values of the criteria members.
inline bool IsFieldNumber(int v) { return v >= 0 && v < kFieldSlots; }
inline bool IsDirection(int v) { return v == 1 || v == -1; }
inline bool IsOperatorCode(int v) { return v >= kOpNone && v <= kOpContains; }
inline bool IsPriority(int v) { return v >= 0 && v <= 7; }
inline bool IsLink(int v) { return v == 0 || v == 1; }

// prefix + base ("Kun_SuchTxt").
std::string Name(std::string_view prefix, std::string_view base);
// prefix + base + "[" + index + "]", the index in decimal ("Kun_SortKey[0]").
std::string IndexedName(std::string_view prefix, std::string_view base, int index);

// The stored integer when it satisfies isValid, else current.
int ReadInt(std::string_view section, std::string_view name, int current, bool (*isValid)(int));
// The stored integer when it lies in low..high, else current.
int ReadIntInRange(std::string_view section, std::string_view name, int current, int low, int high);

void WriteInt(std::string_view section, std::string_view name, int value);

// The stored text, else current.
CStr ReadString(std::string_view section, std::string_view name, const CStr& current);
void WriteString(std::string_view section, std::string_view name, const CStr& value);

// The stored bytes; empty when the value is missing or not binary.
std::vector<unsigned char> ReadBinary(std::string_view section, std::string_view name);
void WriteBinary(std::string_view section, std::string_view name,
                 const std::vector<unsigned char>& value);

}  // namespace ProfileValues
