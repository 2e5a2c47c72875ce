#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

#include "FieldValues.h"

// One field of a record type: its kind, the member that holds it and, for
// status flags, the table of names. A record type T lists its fields in
// field-number order in `static std::span<const FieldDef<T>> FieldDefs()`,
// entry 0 being the row column (kind None). Fields of kind Custom are
// handled by the record's own CustomFieldText, CustomCompare and CustomMatch.
template <typename T>
struct FieldDef {
  using Member = std::variant<std::monostate, std::int32_t T::*, std::int16_t T::*,
                              std::int8_t T::*, double T::*, float T::*, CStr T::*, CDatum T::*,
                              CDateWindow T::*, CShortArray T::*, CStringArrayEx T::*>;
  FieldKind kind = FieldKind::None;
  Member member{};
  FieldNames names{};
};

namespace record_fields {

template <typename T>
const FieldDef<T>* Find(int field) {
  const std::span<const FieldDef<T>> defs = T::FieldDefs();
  if (field <= 0 || field >= static_cast<int>(defs.size())) return nullptr;
  return &defs[static_cast<std::size_t>(field)];
}

template <typename T>
bool IsKnown(int field) {
  return field >= 0 && field < static_cast<int>(T::FieldDefs().size());
}

// Whether the member holds a value that KindSortCode takes as it is.
template <typename T, typename Member>
inline constexpr bool kHasSortCode =
    std::is_same_v<Member, std::int32_t T::*> || std::is_same_v<Member, std::int16_t T::*> ||
    std::is_same_v<Member, std::int8_t T::*> || std::is_same_v<Member, CStr T::*> ||
    std::is_same_v<Member, CDatum T::*>;

}  // namespace record_fields

// The display text of a field; empty for field 0 and unknown fields.
template <typename T>
CStr FieldTextOf(const T& record, int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return CStr();
  if (def->kind == FieldKind::Custom) {
    if constexpr (requires { record.CustomFieldText(field); }) return record.CustomFieldText(field);
    return CStr();
  }
  return std::visit(
      [&](auto member) -> CStr {
        if constexpr (std::is_same_v<decltype(member), std::monostate>) {
          return CStr();
        } else {
          return KindText(def->kind, def->names, record.*member);
        }
      },
      def->member);
}

// Three-way order of a field; 0 for field 0 and unknown fields.
template <typename T>
int CompareFieldOf(const T& a, const T& b, int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return 0;
  if (def->kind == FieldKind::Custom) {
    if constexpr (requires { a.CustomCompare(b, field); }) return a.CustomCompare(b, field);
    return 0;
  }
  return std::visit(
      [&](auto member) -> int {
        if constexpr (std::is_same_v<decltype(member), std::monostate>) {
          return 0;
        } else {
          return KindCompare(def->kind, a.*member, b.*member);
        }
      },
      def->member);
}

// The sort code of a field, in the order of CompareFieldOf: custom fields
// take the record's own CustomSortCode where it has one. Field 0, unknown
// fields and kinds without a code give code 0, not exact, for every record.
template <typename T>
SortCode SortCodeOf(const T& record, int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return {};
  if (def->kind == FieldKind::Custom) {
    if constexpr (requires { record.CustomSortCode(field); }) return record.CustomSortCode(field);
    return {};
  }
  return std::visit(
      [&](auto member) -> SortCode {
        if constexpr (record_fields::kHasSortCode<T, decltype(member)>) {
          return KindSortCode(def->kind, record.*member);
        } else {
          return {};
        }
      },
      def->member);
}

// Whether the field is a text member, whose two-word code tells more texts
// apart than its one-word code.
template <typename T>
bool HasWideSortCode(int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  return def != nullptr && def->kind != FieldKind::Custom &&
         std::holds_alternative<CStr T::*>(def->member);
}

// The two-word sort code of a field: a text's own, else the one-word code
// with a second word 0.
template <typename T>
WideSortCode WideSortCodeOf(const T& record, int field) {
  if (HasWideSortCode<T>(field)) {
    const FieldDef<T>* def = record_fields::Find<T>(field);
    return (record.*std::get<CStr T::*>(def->member)).WideSortCodeEmptyLast();
  }
  const SortCode narrow = SortCodeOf(record, field);
  return {{narrow.code, 0}, narrow.exact};
}

// The condition test of a field; field 0 always holds, unknown fields never.
template <typename T>
bool MatchesConditionOf(const T& record, int field, int op, const CStr& text) {
  if (field == 0) return true;
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return false;
  if (def->kind == FieldKind::Custom) {
    if constexpr (requires { record.CustomMatch(field, op, text); }) {
      return record.CustomMatch(field, op, text);
    }
    return false;
  }
  return std::visit(
      [&](auto member) -> bool {
        if constexpr (std::is_same_v<decltype(member), std::monostate>) {
          return true;
        } else {
          return KindMatch(def->kind, def->names, record.*member, op, text);
        }
      },
      def->member);
}

// Equality by the display texts of every field, stopping at the first difference.
template <typename T>
bool FieldTextsEqual(const T& a, const T& b) {
  const int count = static_cast<int>(T::FieldDefs().size());
  for (int field = 1; field < count; ++field) {
    if (a.GetFieldText(field) != b.GetFieldText(field)) return false;
  }
  return true;
}
