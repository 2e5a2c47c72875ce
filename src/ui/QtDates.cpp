#include "QtDates.h"

#include <QTime>

QDate ToQDate(const CDatum& date) { return QDate(date.GetYear(), date.GetMonth(), date.GetDay()); }

CDatum FromQDate(const QDate& date) { return CDatum(date.year(), date.month(), date.day()); }

QDateTime ToQDateTime(const CDatum& date) {
  return QDateTime(ToQDate(date), QTime(date.GetHour(), date.GetMinute(), date.GetSecond()), Qt::UTC);
}

CDatum FromQDateTime(const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  return CDatum(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}
