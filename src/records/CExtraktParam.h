#pragma once

#include <array>
#include <string_view>

#include "text/CStr.h"

// The extract conditions of a list: eight conditions (priority 0..7, field
// number, operator code, reference text) and seven links, link i standing
// between condition i and i + 1 (0 AND, 1 OR).
class CExtraktParam {
 public:
  static constexpr int kConditionCount = 8;
  static constexpr int kLinkCount = kConditionCount - 1;
  static constexpr int kAnd = 0;
  static constexpr int kOr = 1;

  // Accessors take i in 0..7 (links 0..6) and throw std::out_of_range else.
  int GetPriority(int i) const { return priority_.at(i); }
  void SetPriority(int i, int priority) { priority_.at(i) = priority; }
  int GetField(int i) const { return field_.at(i); }
  void SetField(int i, int field) { field_.at(i) = field; }
  int GetOperator(int i) const { return operator_.at(i); }
  void SetOperator(int i, int op) { operator_.at(i) = op; }
  const CStr& GetReference(int i) const { return reference_.at(i); }
  void SetReference(int i, const CStr& reference) { reference_.at(i) = reference; }
  int GetLink(int i) const { return link_.at(i); }
  void SetLink(int i, int link) { link_.at(i) = link; }
  // All of condition i at once.
  void SetCondition(int i, int priority, int field, int op, const CStr& reference);

  // For i = 0..7: prefix + "_ExPrior[i]", "_ExParam[i]", "_ExOp[i]",
  // "_ExRefStr[i]" and, for i < 7, "_ExLogig[i]". A missing or invalid value
  // keeps the current one.
  void Load(std::string_view section, std::string_view prefix);
  void Save(std::string_view section, std::string_view prefix) const;

  bool operator==(const CExtraktParam& other) const = default;

 private:
  std::array<int, kConditionCount> priority_{};
  std::array<int, kConditionCount> field_{};
  std::array<int, kConditionCount> operator_{};
  std::array<CStr, kConditionCount> reference_{};
  std::array<int, kLinkCount> link_{};
};
