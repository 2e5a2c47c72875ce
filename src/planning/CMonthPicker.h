#pragma once

#include <QDateEdit>

// A date picker for whole months: it shows the month with the program's
// own abbreviation and the year ("Jän. 2009"), steps month by month (arrow
// and page keys, wheel, buttons) and offers the calendar pop-up (F4,
// Alt+Down). Typed characters are not taken; Tab leaves the picker. A text
// such a picker shows ("Mär. 2010", the point optional, any case) reads as
// the first day of its month.
class CMonthPicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit CMonthPicker(QWidget* parent = nullptr);

  // The text of the month of the date-time.
  static QString MonthText(const QDateTime& value);
  // The first of the month a text names; an invalid date-time for a text
  // that names none.
  static QDateTime ParseMonth(const QString& text);

  void stepBy(int steps) override;

 protected:
  // Only the keys that step, confirm, cancel or open the calendar.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  QString textFromDateTime(const QDateTime& value) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  StepEnabled stepEnabled() const override;
};
