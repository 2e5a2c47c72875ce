#include "ui/CCalendarKeys.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "CalendarClicks.h"
#include "platform/TestPlatform.h"
#include "ui/CMonthCalendar.h"
#include "ui/CRefusalSign.h"
#include "ui/DdxHelpers.h"

namespace {

// The calendars of the program: the month calendar of the cards, a plain
// calendar as the observation periods show it, and the calendar that drops
// down from a date picker.
struct CalendarKind {
  const char* name;
  std::function<QCalendarWidget*(QWidget* window)> make;
};

QCalendarWidget* PlainCalendar(QWidget* window) {
  auto* calendar = new QCalendarWidget(window);
  CCalendarKeys::Install(calendar);
  return calendar;
}

QCalendarWidget* PickerCalendar(QWidget* window) {
  auto* picker = new QDateTimeEdit(window);
  picker->setObjectName(QStringLiteral("c1392"));
  CDatum value(2026, 12, 14);
  CDataExchange load;
  DDX_DatePicker(load, window, 1392, value, QStringLiteral("dd.MM.yyyy"), true);
  QCalendarWidget* calendar = picker->calendarWidget();
  calendar->setParent(window, Qt::Widget);  // shown in place of its drop-down
  return calendar;
}

const CalendarKind kKinds[] = {
    {"month calendar", [](QWidget* window) { return new CMonthCalendar(window); }},
    {"plain calendar", PlainCalendar},
    {"date picker's calendar", PickerCalendar},
};

// A window showing one calendar of the kind on 14 December 2026, with a
// click on the day given.
struct ShownCalendar {
  ShownCalendar(const CalendarKind& kind, const QDate& clicked) : calendar(kind.make(&window)) {
    calendar->setGeometry(0, 0, 320, 220);
    calendar->setSelectedDate(QDate(2026, 12, 14));
    window.resize(340, 300);
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
    ClickDay(calendar, clicked);
  }
  QWidget* Grid() const { return calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")); }

  QWidget window;
  QCalendarWidget* calendar;
  bool exposed = false;
};

}  // namespace

// After a click on a day, nothing typed gives another day: digits,
// separators and letters are refused with the sign, Return keeps the day.
// The calendar's own date editor took "150624" as 01.01.1796.
TEST(CCalendarKeys, TypedKeysNeverPickAnotherDay) {
  TestPlatform platform;
  const char* const typed[] = {"150624", "03", "31.02.2026", "1.1.1796", "15.06.2024", "x", ""};
  const QDate clicked(2026, 12, 10);
  for (const CalendarKind& kind : kKinds) {
    for (const char* keys : typed) {
      ShownCalendar shown(kind, clicked);
      ASSERT_TRUE(shown.exposed);
      QCalendarWidget* calendar = shown.calendar;
      ASSERT_EQ(calendar->selectedDate(), clicked) << kind.name;
      TypeIntoCalendar(calendar, QString::fromLatin1(keys));
      QTest::keyClick(shown.Grid(), Qt::Key_Return);
      EXPECT_EQ(calendar->selectedDate(), clicked) << kind.name << " " << keys;
      EXPECT_FALSE(calendar->isDateEditEnabled()) << kind.name;
      const CRefusalSign* sign = CRefusalSign::Shown(calendar);
      if (*keys == '\0') {
        EXPECT_EQ(sign, nullptr) << kind.name;
      } else {
        ASSERT_NE(sign, nullptr) << kind.name << " " << keys;
        EXPECT_EQ(sign->text(), CCalendarKeys::RefusalText());
      }
    }
  }
}

// The keys that move through the days keep working.
TEST(CCalendarKeys, ArrowKeysStillMoveTheDay) {
  TestPlatform platform;
  for (const CalendarKind& kind : kKinds) {
    ShownCalendar shown(kind, QDate(2026, 12, 10));
    ASSERT_TRUE(shown.exposed);
    QTest::keyClick(shown.Grid(), Qt::Key_Right);
    QTest::keyClick(shown.Grid(), Qt::Key_Down);
    EXPECT_EQ(shown.calendar->selectedDate(), QDate(2026, 12, 18)) << kind.name;
    EXPECT_EQ(CRefusalSign::Shown(shown.calendar), nullptr) << kind.name;
  }
}
