#include "ReminderCustomerRow.h"

#include <array>

#include "records/GlobalConstants.h"

ReminderCustomerRow::ReminderCustomerRow(const CKunde& kunde)
    : m_kundenNr(kunde.GetKundenNr()),
      m_status(kunde.GetStatus()),
      m_vorname(kunde.GetVorname()),
      m_nachname(kunde.GetNachname()),
      m_hochzeitsdatum(kunde.GetHochzeitsdatum()),
      m_naechsterKontakt(kunde.GetNaechsterKontakt()),
      m_kundeSeit(kunde.GetKundeSeit()),
      m_letzterTermin(kunde.GetLetzterTermin()) {}

// The kinds of the customer record's fields, the ones not held left empty.
std::span<const FieldDef<ReminderCustomerRow>> ReminderCustomerRow::FieldDefs() {
  using K = FieldKind;
  using R = ReminderCustomerRow;
  static const FieldNames statuses{GlobalConstants::Get().CustomerStatusNames.data(), CKunde::kStatusCount};
  static const std::array<FieldDef<R>, kFieldLetzterTermin + 1> defs = [] {
    std::array<FieldDef<R>, kFieldLetzterTermin + 1> table{};
    table[kFieldKundenNr] = {K::Number, &R::m_kundenNr};
    table[kFieldStatus] = {K::StatusFlag, &R::m_status, statuses};
    table[kFieldVorname] = {K::Text, &R::m_vorname};
    table[kFieldNachname] = {K::Text, &R::m_nachname};
    table[kFieldHochzeitsdatum] = {K::Date, &R::m_hochzeitsdatum};
    table[kFieldNaechsterKontakt] = {K::Date, &R::m_naechsterKontakt};
    table[kFieldKundeSeit] = {K::Date, &R::m_kundeSeit};
    table[kFieldLetzterTermin] = {K::DateTime, &R::m_letzterTermin};
    return table;
  }();
  return defs;
}
