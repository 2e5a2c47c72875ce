#pragma once

#include <QObject>

class QDateTimeEdit;

// The calendar that drops down from a date field gets the keys of
// CCalendarKeys when it is made, at its first showing: the field makes it
// only when the user opens it, so a window with many date fields makes none
// of them at its opening.
class CDropDownCalendarKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the field for its calendar, once.
  static void Install(QDateTimeEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CDropDownCalendarKeys(QDateTimeEdit* edit);
  // Gives the field's calendar the keys, when it has one.
  void TakeCalendar();

  QDateTimeEdit* edit_;
};
