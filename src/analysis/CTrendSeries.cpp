#include "CTrendSeries.h"

#include <algorithm>
#include <array>

#include "CPerformanceRow.h"
#include "records/GlobalConstants.h"
#include "ui/AxisScale.h"

void CTrendSeries::AddPoint(double value, const CPerformanceRow& row) {
  const int n = GetCount();
  const int k = std::min(n, kAverageMonths - 1);
  double sum = value;
  for (int i = n - k; i < n; ++i) sum += GetAt(i).value;
  points_.push_back({value, sum / (k + 1), row.from.Format("%b. %Y")});
}

void CTrendSeries::ComputeScale() {
  double maximum = 0.0;
  for (const CTrendPoint& point : points_) maximum = std::max(maximum, point.value);
  CalcAxisScale(maximum, majorStep_, minorStep_);
  axisMaximum_ = maximum;
}

std::array<CStr, 8> TrendIndicatorNames() {
  const CStr& currency = GlobalConstants::Get().CurrencySuffix;
  return {CStr("Anzahl der Umsatzpositionen"),
          CStr("Kundenanzahl"),
          CStr("Umsatz ") + currency,
          CStr("Mittlerer Monatsumsatz ") + currency,
          CStr("Terminanzahl"),
          CStr("Terminumsatz ") + currency,
          CStr("Mittlerer Terminumsatz ") + currency,
          CStr("Nachbestellanteil [%]")};
}

double TrendIndicatorValue(const CPerformanceRow& row, int indicator) {
  switch (indicator) {
    case 0: return row.positions;
    case 1: return row.customers;
    case 2: return row.turnover;
    case 3: return row.monthlyTurnoverPerCustomer;
    case 4: return row.appointments;
    case 5: return row.appointmentTurnover;
    case 6: return row.turnoverPerAppointment;
    case 7: return row.reorderShare;
    default: return 0.0;
  }
}
