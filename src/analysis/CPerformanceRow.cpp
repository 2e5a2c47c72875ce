#include "CPerformanceRow.h"

#include "database/derived/DerivedValues.h"
#include "text/Comparison.h"
#include "text/NumberText.h"
#include "records/Rounding.h"

const std::array<const char*, CPerformanceRow::kFieldCount + 1> PerformanceColumns = {
    "Zeile",      "Von",          "Bis",         "Monate",          "Pos.",
    "Kunden",     "Umsatz",       "Ums./Mon.",   "Ums./Kun.",       "Mittl. Monatsums.",
    "Termine",    "Term./Mon.",   "Terminums.",  "Mittl.Terminums.", "Nachbestellant. [%]"};

namespace {

constexpr const char* kDateFormat = "%d.%m.%y";

}  // namespace

CStr CPerformanceRow::GetFieldText(int field) const {
  switch (field) {
    case 1: return from.Format(kDateFormat);
    case 2: return to.Format(kDateFormat);
    case 3: return FormatNumber(months, "%.2f");
    case 4: return CStr::CStr_FromInt(positions, "%d");
    case 5: return CStr::CStr_FromInt(customers, "%d");
    case 6: return FormatNumber(turnover, "%.2f");
    case 7: return FormatNumber(turnoverPerMonth, "%.2f");
    case 8: return FormatNumber(turnoverPerCustomer, "%.2f");
    case 9: return FormatNumber(monthlyTurnoverPerCustomer, "%.2f");
    case 10: return CStr::CStr_FromInt(appointments, "%d");
    case 11: return FormatNumber(appointmentsPerMonth, "%.1f");
    case 12: return FormatNumber(appointmentTurnover, "%.2f");
    case 13: return FormatNumber(turnoverPerAppointment, "%.2f");
    case 14: return FormatNumber(reorderShare, "%.1f");
    default: return CStr();
  }
}

int CPerformanceRow::CompareField(const CPerformanceRow& other, int field) const {
  switch (field) {
    case 1: return from.CompareInvalidLast(other.from, false);
    case 2: return to.CompareInvalidLast(other.to, false);
    case 3: return CompareDouble(months, other.months);
    case 4: return CompareInt(positions, other.positions);
    case 5: return CompareInt(customers, other.customers);
    case 6: return CompareDouble(turnover, other.turnover);
    case 7: return CompareDouble(turnoverPerMonth, other.turnoverPerMonth);
    case 8: return CompareDouble(turnoverPerCustomer, other.turnoverPerCustomer);
    case 9: return CompareDouble(monthlyTurnoverPerCustomer, other.monthlyTurnoverPerCustomer);
    case 10: return CompareInt(appointments, other.appointments);
    case 11: return CompareDouble(appointmentsPerMonth, other.appointmentsPerMonth);
    case 12: return CompareDouble(appointmentTurnover, other.appointmentTurnover);
    case 13: return CompareDouble(turnoverPerAppointment, other.turnoverPerAppointment);
    case 14: return CompareFloat(reorderShare, other.reorderShare);
    default: return 0;
  }
}

bool CPerformanceRow::IsEqual(const CPerformanceRow& other) const {
  for (int field = 1; field <= kFieldCount; ++field) {
    if (GetFieldText(field) != other.GetFieldText(field)) return false;
  }
  return true;
}

void CPerformanceRow::ComputeRatios() {
  months = MonthsBetween(from, to);
  turnoverPerMonth = CalcPercent(turnover, months);
  turnoverPerCustomer = CalcPercent(turnover, customers);
  monthlyTurnoverPerCustomer = CalcPercent(turnoverPerCustomer, months);
  appointmentsPerMonth = CalcPercent(appointments, months);
  turnoverPerAppointment = CalcPercent(appointmentTurnover, appointments);
  reorderShare = CalcRemainderPercent(turnover, appointmentTurnover);
}
