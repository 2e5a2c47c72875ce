#pragma once

#include <cstdint>
#include <span>

#include "records/CDatum.h"
#include "records/CKunde.h"
#include "records/RecordFields.h"
#include "text/CStr.h"

// One row of the reminder kinds that list customers by their own record
// (anniversaries as a customer, wedding days, contact dates, customers
// without appointments): what their lists show of the customer, under the
// customer record's field numbers, shown and ordered as the record shows and
// orders them. The other fields are empty. Built afresh each time the list
// is selected; the texts share their bytes with the customer's.
class ReminderCustomerRow {
 public:
  // The customer record's field numbers of what the row holds.
  enum Field : int {
    kFieldKundenNr = 1,
    kFieldStatus = 2,
    kFieldVorname = 4,
    kFieldNachname = 5,
    kFieldHochzeitsdatum = 22,
    kFieldNaechsterKontakt = 25,
    kFieldKundeSeit = 26,
    kFieldLetzterTermin = 27,
  };

  ReminderCustomerRow() = default;
  explicit ReminderCustomerRow(const CKunde& kunde);

  static std::span<const FieldDef<ReminderCustomerRow>> FieldDefs();

  CStr GetFieldText(int field) const { return FieldTextOf(*this, field); }
  int CompareField(const ReminderCustomerRow& other, int field) const {
    return CompareFieldOf(*this, other, field);
  }

  std::int32_t GetKundenNr() const { return m_kundenNr; }

 private:
  std::int32_t m_kundenNr = 0;
  std::int32_t m_status = 0;
  CStr m_vorname;
  CStr m_nachname;
  CDatum m_hochzeitsdatum;
  CDatum m_naechsterKontakt;
  CDatum m_kundeSeit;
  CDatum m_letzterTermin;
};
