#include "CalendarClicks.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

namespace {

QTableView* Grid(QCalendarWidget* calendar) { return calendar->findChild<QTableView*>(); }

// The grid starts in the week before the first of the shown month, a whole
// week before it when the month begins on the first day of the week.
QDate FirstShownDay(const QCalendarWidget* calendar) {
  const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
  int before = (first.dayOfWeek() - calendar->firstDayOfWeek() + 7) % 7;
  if (before == 0) before = 7;
  return first.addDays(-before);
}

}  // namespace

void ClickDay(QCalendarWidget* calendar, const QDate& day) {
  QTableView* grid = Grid(calendar);
  const auto offset = static_cast<int>(FirstShownDay(calendar).daysTo(day));
  const int headerRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
  const int weekColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
  const QModelIndex cell = grid->model()->index(headerRow + offset / 7, weekColumn + offset % 7);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
}

void TypeIntoCalendar(QCalendarWidget* calendar, const QString& keys) {
  QTableView* grid = Grid(calendar);
  for (const QChar key : keys) QTest::keyClick(grid, key.toLatin1());
}
