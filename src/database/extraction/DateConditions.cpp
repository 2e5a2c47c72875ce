#include "database/extraction/DateConditions.h"

#include <variant>

#include "database/slots/RecordKinds.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/RecordFields.h"

namespace date_conditions {

namespace {

// Every field held in a date or a date window is matched as a date, the
// fields the records match themselves included (those that read their date
// from elsewhere say so themselves).
template <typename T>
bool IsDateFieldOf(int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return false;
  if constexpr (requires { T::IsCustomDateField(field); }) {
    if (T::IsCustomDateField(field)) return true;
  }
  return std::holds_alternative<CDatum T::*>(def->member) ||
         std::holds_alternative<CDateWindow T::*>(def->member);
}

}  // namespace

bool IsDateField(int kind, int field) {
  bool date = false;
  record_kinds::Visit(kind,
                      [&](auto k) { date = IsDateFieldOf<record_kinds::RowOf<k.value>>(field); });
  return date;
}

bool IsReadable(const CStr& text) {
  return text.IsEmpty() || CDatum::FromCondition(text).IsValid();
}

}  // namespace date_conditions
