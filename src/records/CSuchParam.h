#pragma once

#include <cstdint>
#include <string_view>

#include "text/CStr.h"

// The search of a list: the term, the fields searched (bit j of the mask:
// field j) and whether the exact term is searched.
class CSuchParam {
 public:
  CSuchParam() = default;
  CSuchParam(const CSuchParam&) = default;
  CSuchParam& operator=(const CSuchParam&) = default;
  ~CSuchParam() = default;

  const CStr& GetText() const { return text_; }
  void SetText(const CStr& text) { text_ = text; }
  std::uint64_t GetFieldMask() const { return fieldMask_; }
  void SetFieldMask(std::uint64_t mask) { fieldMask_ = mask; }
  // Bit `field` of the mask; fields outside 0..63 are never selected.
  bool IsFieldSelected(int field) const;
  void SelectField(int field, bool selected);
  bool IsExact() const { return exact_ != 0; }
  void SetExact(bool exact) { exact_ = exact ? 1 : 0; }

  // Values prefix + "_SuchTxt" (text, missing: kept), "_SuchParam" (the mask
  // as 8 bytes little endian; missing or of another size: 0) and
  // "_SuchExact" (1: exact; anything else: not).
  void Load(std::string_view section, std::string_view prefix);
  void Save(std::string_view section, std::string_view prefix) const;

  bool operator==(const CSuchParam& other) const = default;

 private:
  CStr text_;
  std::uint64_t fieldMask_ = 0;
  std::uint8_t exact_ = 0;
};
