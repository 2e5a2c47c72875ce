#include "DateConditions.h"

#include <variant>

#include "CDateWindow.h"
#include "CDatum.h"
#include "CGebListe.h"
#include "CGruppe.h"
#include "CKaufListe.h"
#include "CKinder.h"
#include "CKunde.h"
#include "CProdukt.h"
#include "CTermin.h"
#include "CUmsatz.h"
#include "CUrlaub.h"
#include "CZielPlan.h"
#include "RecordFields.h"
#include "RecordType.h"

namespace date_conditions {

namespace {

// Every field held in a date or a date window is matched as a date, the
// fields the records match themselves included.
template <typename T>
bool IsDateFieldOf(int field) {
  const FieldDef<T>* def = record_fields::Find<T>(field);
  if (def == nullptr) return false;
  return std::holds_alternative<CDatum T::*>(def->member) ||
         std::holds_alternative<CDateWindow T::*>(def->member);
}

}  // namespace

bool IsDateField(int kind, int field) {
  switch (kind) {
    case kKunde: return IsDateFieldOf<CKunde>(field);
    case kProdukt: return IsDateFieldOf<CProdukt>(field);
    case kUmsatz: return IsDateFieldOf<CUmsatz>(field);
    case kGebListe: return IsDateFieldOf<CGebListe>(field);
    case kGruppe: return IsDateFieldOf<CGruppe>(field);
    case kKaufListe: return IsDateFieldOf<CKaufListe>(field);
    case kKinder: return IsDateFieldOf<CKinder>(field);
    case kTermin: return IsDateFieldOf<CTermin>(field);
    case kUrlaub: return IsDateFieldOf<CUrlaub>(field);
    case kZielPlan: return IsDateFieldOf<CZielPlan>(field);
    default: return false;
  }
}

bool IsReadable(const CStr& text) {
  return text.IsEmpty() || CDatum::FromCondition(text).IsValid();
}

}  // namespace date_conditions
