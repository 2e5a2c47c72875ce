#pragma once

#include <QDate>
#include <QString>

class QCalendarWidget;

// A click on a day of a calendar's grid, as the mouse gives it (the day must
// be one of the days the calendar shows).
void ClickDay(QCalendarWidget* calendar, const QDate& day);
// Keys typed into the calendar's grid as a person types them, one by one.
void TypeIntoCalendar(QCalendarWidget* calendar, const QString& keys);
