#include "database/derived/ObservationPeriods.h"

namespace observation_periods {
namespace {

CDateWindow Month(const CDatum& day) { return {day.FirstOfMonth(), day.LastOfMonth()}; }

CDateWindow BusinessYearTo(const CDatum& end, int startMonth) {
  return {BusinessYearStart(end, startMonth), EndOfDay(end)};
}

CDateWindow BusinessYearToMonthEnd(const CDatum& month, int startMonth) {
  return {BusinessYearStart(month, startMonth), month.LastOfMonth()};
}

// The twelve full months ending with the month of lastMonth.
CDateWindow TwelveFullMonths(const CDatum& lastMonth) {
  return {lastMonth.AddMonths(-11).FirstOfMonth(), lastMonth.LastOfMonth()};
}

// The twelve months ending with the day end: from (end - 12 months) + 1 day.
CDateWindow TwelveMonthsTo(const CDatum& end) {
  return {StartOfDay(end.AddMonths(-12).AddDays(1)), EndOfDay(end)};
}

}  // namespace

CDatum StartOfDay(const CDatum& date) { return date.GetDatePart(); }

CDatum EndOfDay(const CDatum& date) {
  CDatum end = date;
  end.SetTimeOfDay(23, 59, 59);
  return end;
}

CDatum BusinessYearStart(const CDatum& date, int startMonth) {
  const int year = date.GetMonth() < startMonth ? date.GetYear() - 1 : date.GetYear();
  return CDatum(year, startMonth, 1);
}

void Compute(int mode, const CDatum& today, int startMonth, const CDatum& dataFrom,
             const CDatum& dataTo, CDateWindow& bzr1, CDateWindow& bzr2) {
  const CDatum lastMonth = today.AddMonths(-1);
  switch (mode) {
    case 0:
      bzr1 = {StartOfDay(dataFrom), EndOfDay(dataTo)};
      bzr2 = bzr1;
      break;
    case 1:
      bzr1 = Month(lastMonth);
      bzr2 = Month(lastMonth.AddMonths(-12));
      break;
    case 2:
      bzr1 = Month(lastMonth);
      bzr2 = Month(lastMonth.AddMonths(-1));
      break;
    case 3:
      bzr1 = BusinessYearTo(today, startMonth);
      bzr2 = BusinessYearTo(today.AddMonths(-12), startMonth);
      break;
    case 4:
      bzr1 = BusinessYearToMonthEnd(lastMonth, startMonth);
      bzr2 = BusinessYearToMonthEnd(lastMonth.AddMonths(-12), startMonth);
      break;
    case 5:
      bzr1 = TwelveMonthsTo(today);
      bzr2 = {bzr1.From.AddMonths(-12), EndOfDay(today.AddMonths(-12))};
      break;
    case 6:
      bzr1 = TwelveFullMonths(lastMonth);
      bzr2 = TwelveFullMonths(lastMonth.AddMonths(-12));
      break;
    default:
      break;
  }
}

}  // namespace observation_periods
