#pragma once

#include <QDate>
#include <QDateTime>

#include "records/CDatum.h"

// The program's dates and Qt's: the calendar date and the time of day, as
// the user sees them (no time zone).
QDate ToQDate(const CDatum& date);
CDatum FromQDate(const QDate& date);
QDateTime ToQDateTime(const CDatum& date);
CDatum FromQDateTime(const QDateTime& value);
