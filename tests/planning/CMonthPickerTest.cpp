#include "planning/CMonthPicker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

TEST(MonthPicker, ShowsAndReadsTheProgramsMonthAbbreviations) {
  const QDateTime january(QDate(2009, 1, 20), QTime(0, 0), Qt::UTC);
  EXPECT_EQ(CMonthPicker::MonthText(january), QStringLiteral("Jän. 2009"));
  EXPECT_EQ(CMonthPicker::MonthText(QDateTime(QDate(2010, 3, 1), QTime(0, 0), Qt::UTC)),
            QStringLiteral("Mär. 2010"));
  struct Case {
    const char* text;
    QDate date;
  };
  const Case cases[] = {
      {"Jän. 2009", QDate(2009, 1, 1)}, {"mär 2010", QDate(2010, 3, 1)},
      {" Dez.  1999 ", QDate(1999, 12, 1)}, {"Jan. 2009", QDate()},
      {"Mai. 09", QDate()},             {"Mai.", QDate()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CMonthPicker::ParseMonth(QString::fromUtf8(c.text)).date(), c.date) << c.text;
  }
}

TEST(MonthPicker, StepsWholeMonthsWithinItsRange) {
  CMonthPicker picker;
  picker.setDateRange(QDate(2026, 1, 1), QDate(2026, 3, 31));
  picker.setDate(QDate(2026, 1, 31));
  EXPECT_EQ(picker.text(), QStringLiteral("Jän. 2026"));
  picker.stepBy(1);
  EXPECT_EQ(picker.date(), QDate(2026, 2, 28));
  EXPECT_EQ(picker.text(), QStringLiteral("Feb. 2026"));
  picker.stepBy(5);
  EXPECT_EQ(picker.date(), QDate(2026, 3, 31));
  picker.stepBy(-7);
  EXPECT_EQ(picker.date(), QDate(2026, 1, 1));
  // Typed characters are not taken.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, QStringLiteral("M"));
  QApplication::sendEvent(&picker, &typed);
  EXPECT_EQ(picker.text(), QStringLiteral("Jän. 2026"));
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&picker, &up);
  EXPECT_EQ(picker.date(), QDate(2026, 2, 1));
}

}  // namespace
