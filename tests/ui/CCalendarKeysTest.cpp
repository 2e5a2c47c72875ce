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
// down from a date field, opened as the user opens it (a click on its arrow).
// Each is made in a window on screen, on 14 December 2026.
struct CalendarKind {
  const char* name;
  std::function<QCalendarWidget*(QWidget* window)> make;
  bool dropDown = false;
};

QCalendarWidget* Placed(QCalendarWidget* calendar) {
  calendar->setGeometry(0, 0, 320, 220);
  calendar->setSelectedDate(QDate(2026, 12, 14));
  calendar->show();
  return calendar;
}

QCalendarWidget* PlainCalendar(QWidget* window) {
  auto* calendar = new QCalendarWidget(window);
  CCalendarKeys::Install(calendar);
  return Placed(calendar);
}

QCalendarWidget* DropDownCalendar(QWidget* window) {
  auto* picker = new QDateTimeEdit(window);
  picker->setGeometry(0, 0, 160, 26);
  picker->show();
  CDatum value(2026, 12, 14);
  CDataExchange load;
  DDX_DatePicker(load, picker, nullptr, value, QStringLiteral("dd.MM.yyyy"), true);
  // The field makes its calendar only when it is opened.
  EXPECT_EQ(picker->findChild<QCalendarWidget*>(), nullptr);
  QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(picker->width() - 8, 13));
  return picker->findChild<QCalendarWidget*>();
}

const CalendarKind kKinds[] = {
    {"month calendar", [](QWidget* window) { return Placed(new CMonthCalendar(window)); }},
    {"plain calendar", PlainCalendar},
    {"date field's calendar", DropDownCalendar, true},
};

// A window showing one calendar of the kind with the day given picked: by a
// click, or in a drop-down (which a click would close) by the arrow keys.
struct ShownCalendar {
  ShownCalendar(const CalendarKind& kind, const QDate& picked) {
    window.resize(340, 300);
    window.show();
    exposed = QTest::qWaitForWindowExposed(&window);
    calendar = kind.make(&window);
    if (calendar == nullptr) return;
    if (!kind.dropDown) {
      ClickDay(calendar, picked);
      return;
    }
    for (QDate day = calendar->selectedDate(); day > picked; day = day.addDays(-1)) {
      QTest::keyClick(Grid(), Qt::Key_Left);
    }
  }
  QWidget* Grid() const { return calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")); }

  QWidget window;
  QCalendarWidget* calendar = nullptr;
  bool exposed = false;
};

}  // namespace

// After a day is picked, nothing typed gives another day: digits,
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
      ASSERT_NE(shown.calendar, nullptr) << kind.name;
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
    ASSERT_NE(shown.calendar, nullptr) << kind.name;
    QTest::keyClick(shown.Grid(), Qt::Key_Right);
    QTest::keyClick(shown.Grid(), Qt::Key_Down);
    EXPECT_EQ(shown.calendar->selectedDate(), QDate(2026, 12, 18)) << kind.name;
    EXPECT_EQ(CRefusalSign::Shown(shown.calendar), nullptr) << kind.name;
  }
}
